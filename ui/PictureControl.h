#pragma once
// A picture control: shows one built-in picture filling its place.

#include <optional>

#include <QImage>
#include <QRect>
#include <QWidget>

#include "assets/BuiltInPictures.h"
#include "scene/Picture.h"
#include "ui/CrispImage.h"

namespace stern {

// Holds its picture for the whole run, so a PictureView of its pixels stays
// valid as long as the control exists. Hidden picture controls serve only as
// sources for the scene. A control may also hold the picture drawn at twice
// the resolution, which it shows on screens of more than one device pixel
// per layout pixel.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(QImage picture);
    void SetSharpPicture(QImage picture);
    // The built-in picture, decoded only when a screen first needs it: on
    // the common screen of one device pixel per layout pixel, never.
    void SetSharpPicture(BuiltInPicture which);
    const QImage& Picture() const { return picture_; }
    // The pixels as the scene reads them.
    PictureView View() const;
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

// A picture control named as in the window's layout, at its fixed place.
TImage* MakeImage(QWidget* parent, const char* name, QRect geometry, QImage picture);

}  // namespace stern
