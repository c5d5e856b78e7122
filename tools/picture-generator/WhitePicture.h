#pragma once
// The canvas of the pictures with words: white, drawn in layout pixels.

#include <QImage>

namespace stern {

// `width` x `height` layout pixels of `scale` pixels each, so that text,
// lines and markers are rendered at the full resolution. Set the device
// pixel ratio back to 1 before saving.
inline QImage WhitePicture(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

}  // namespace stern
