#include "ui/CrispImage.h"

#include <QPainter>

namespace stern {

void CrispImage::Paint(QPainter& painter, const QRectF& place, const QImage& source) {
    if (source.isNull()) return;
    // The place's edges in the device pixels of the backing store, where the
    // window system clips a widget.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF edges = toDevice.mapRect(place);
    const ScreenFill fill =
        PlanScreenFill({edges.left(), edges.top(), edges.right(), edges.bottom()}, source.width(), source.height());
    if (fill.Target.Width <= 0 || fill.Target.Height <= 0) return;
    const QRect target(fill.Target.Left, fill.Target.Top, fill.Target.Width, fill.Target.Height);

    painter.save();
    // Paint in device pixels: the world transform undoes the ratio.
    painter.setWorldTransform(toDevice.inverted());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!fill.Smooth) {
        // A whole multiple: nearest neighbour, every pixel a square.
        painter.drawImage(QRectF(target), source, QRectF(source.rect()));
    } else {
        if (source.cacheKey() != shownSource_ || !(fill == fill_) || shown_.isNull()) {
            const QImage enlarged =
                fill.PreScale > 1 ? source.scaled(source.width() * fill.PreScale, source.height() * fill.PreScale,
                                                  Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  : source;
            shown_ = enlarged.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            shown_.setDevicePixelRatio(1.0);
            shownSource_ = source.cacheKey();
        }
        painter.drawImage(QRectF(target), shown_, QRectF(shown_.rect()));
    }
    painter.restore();
    fill_ = fill;
}

}  // namespace stern
