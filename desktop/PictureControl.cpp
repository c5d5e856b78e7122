/*
 * Holds one picture and, optionally, a copy drawn at twice the resolution. ShownPicture picks
 * between them by the device pixel ratio, and a built-in sharp copy is only decoded the first time
 * a twice-resolution screen asks for it. Decode copies a picture's pixels into the packed form the
 * window logic keeps.
 */
#include "desktop/PictureControl.h"

#include <QPainter>
#include <cstring>
#include <utility>

namespace stern {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

// Every picture is held as RGB32, so CrispImage always gets one pixel format.
void TImage::SetPicture(QImage picture) {
    // Shown as 0xFFRRGGBB pixels, like the scene's raster.
    picture_ = picture.format() == QImage::Format_RGB32
                   ? std::move(picture)
                   : picture.convertToFormat(QImage::Format_RGB32);
    update();
}

// The old sharp image is dropped, and the named picture is loaded lazily by ShownPicture.
void TImage::SetSharpPicture(BuiltInPicture which) {
    sharp_ = QImage();
    sharpToLoad_ = which;
    update();
}

void TImage::SetSharpPicture(QImage picture) {
    sharp_ = picture.format() == QImage::Format_RGB32
                 ? std::move(picture)
                 : picture.convertToFormat(QImage::Format_RGB32);
    // Clearing any pending load keeps a later ShownPicture from replacing the picture just given.
    sharpToLoad_.reset();
    update();
}

const QImage& TImage::ShownPicture() const {
    // At any other resolution the base picture is shown and the sharp one is never loaded.
    if (PictureResolutionFor(devicePixelRatioF()) != 2) return picture_;
    if (sharpToLoad_) {
        sharp_ = LoadBuiltInPicture(*sharpToLoad_, 2);
        sharpToLoad_.reset();
    }
    // A sharp image that is still null falls back to the base picture.
    return sharp_.isNull() ? picture_ : sharp_;
}

DecodedPicture Decode(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    DecodedPicture decoded;
    decoded.Width = rgb.width();
    decoded.Height = rgb.height();
    decoded.Pixels.resize(static_cast<std::size_t>(rgb.width()) *
                          static_cast<std::size_t>(rgb.height()));
    const auto rowBytes = static_cast<std::size_t>(rgb.width()) * sizeof(Colour);
    // Rows are copied one at a time into a vector packed at exactly Width pixels per row.
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(decoded.Pixels.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb.width()),
                    rgb.constScanLine(y), rowBytes);
    }
    return decoded;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    crisp_.Paint(painter, QRectF(rect()), ShownPicture());
}

}  // namespace stern
