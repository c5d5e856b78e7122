#pragma once
// A picture control: shows one built-in picture at its own size.

#include <QImage>
#include <QRect>
#include <QWidget>

#include "scene/Picture.h"

namespace stern {

// Holds its picture for the whole run, so a PictureView of its pixels stays
// valid as long as the control exists. Hidden picture controls serve only as
// sources for the scene.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }
    // The pixels as the scene reads them.
    PictureView View() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// A picture control named as in the window's layout, at its fixed place.
TImage* MakeImage(QWidget* parent, const char* name, QRect geometry, QImage picture);

}  // namespace stern
