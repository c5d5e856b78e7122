#include "ui/CrispImage.h"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPaintDevice>

namespace stern {

void DrawCrispImage(QPainter& painter, const QPaintDevice& device, const QImage& image) {
    if (image.isNull()) return;
    // At a ratio of 1.5, a raster pixel would cover one device pixel here and
    // two there; a whole number of device pixels per raster pixel keeps every
    // line the same width.
    const qreal ratio = device.devicePixelRatioF();
    const qreal wholeScale = std::max<qreal>(1.0, std::floor(ratio));
    const qreal logicalScale = wholeScale / ratio;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(0.0, 0.0, image.width() * logicalScale, image.height() * logicalScale), image);
    painter.restore();
}

}  // namespace stern
