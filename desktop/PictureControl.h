#pragma once
// A picture control: shows one built-in picture filling its place.

#include <QImage>
#include <QWidget>
#include <optional>

#include "assets/BuiltInPictures.h"
#include "desktop/CrispImage.h"
#include "form/DecodedPicture.h"

namespace stern {

// A control may also hold the picture drawn at twice the resolution, which
// it shows on screens of more than one device pixel per layout pixel.
class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(QImage picture);
    void SetSharpPicture(QImage picture);
    // The built-in picture's copy drawn at twice the resolution, decoded
    // only when a screen first needs it: on the common screen of one device
    // pixel per layout pixel, never.
    void SetSharpPicture(BuiltInPicture which);
    const QImage& Picture() const { return picture_; }
    // The picture shown at the control's present device pixel ratio.
    const QImage& ShownPicture() const;
    // How the last paint filled the control's device pixels.
    const ScreenFill& LastFill() const { return crisp_.LastFill(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    mutable QImage sharp_;
    mutable std::optional<BuiltInPicture> sharpToLoad_;
    CrispImage crisp_;
};

// The picture's pixels as the window logic keeps them.
DecodedPicture Decode(const QImage& picture);

}  // namespace stern
