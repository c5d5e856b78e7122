/*
 * Keeps a picture control's pixels as 32-bit RGB and paints them through its CrispImage member.
 * Each setter stores its picture and asks for a repaint. Painting calls ShownPicture, which uses
 * the sharp picture only when PictureResolutionFor the screen's pixel ratio gives 2, and loads a
 * built-in one the first time it is needed.
 */
#include "ui/PictureControl.h"

#include <QPainter>
#include <utility>

#include "ui/CrispImage.h"

namespace stern {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(QImage picture) {
    // The scene reads 0xFFRRGGBB pixels.
    picture_ = picture.format() == QImage::Format_RGB32 ? std::move(picture)
                                                        : picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void TImage::SetSharpPicture(BuiltInPicture which) {
    // Clearing sharp_ first means the old sharp picture is never shown while the new one waits to
    // load.
    sharp_ = QImage();
    sharpToLoad_ = which;
    update();
}

void TImage::SetSharpPicture(QImage picture) {
    sharp_ = picture.format() == QImage::Format_RGB32 ? std::move(picture)
                                                      : picture.convertToFormat(QImage::Format_RGB32);
    sharpToLoad_.reset();
    update();
}

const QImage& TImage::ShownPicture() const {
    if (PictureResolutionFor(devicePixelRatioF()) != 2) return picture_;
    if (sharpToLoad_) {
        // This runs inside a const method, so sharp_ and sharpToLoad_ must be mutable; the reset
        // makes the load happen only once.
        sharp_ = LoadBuiltInPicture(*sharpToLoad_);
        sharpToLoad_.reset();
    }
    return sharp_.isNull() ? picture_ : sharp_;
}

PictureView TImage::View() const {
    if (picture_.isNull()) return {};
    // The row stride is counted in Colour units, not bytes: bytesPerLine divided by
    // sizeof(Colour).
    return {reinterpret_cast<const Colour*>(picture_.constBits()), picture_.width(), picture_.height(),
            picture_.bytesPerLine() / static_cast<qsizetype>(sizeof(Colour))};
}

TImage* MakeImage(QWidget* parent, const char* name, QRect geometry, QImage picture) {
    auto* image = new TImage(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(geometry);
    image->SetPicture(std::move(picture));
    return image;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    crisp_.Paint(painter, QRectF(rect()), ShownPicture());
}

}  // namespace stern
