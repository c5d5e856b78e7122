#include "desktop/CrispImage.h"

#include <QPainter>

namespace stern {

void CrispImage::Paint(QPainter& painter, const QRectF& place, const QImage& source) {
    if (source.isNull()) return;
    // The place's edges in the device pixels of the backing store, where the
    // window system clips a widget.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF edges = toDevice.mapRect(place);
    const ScreenFill fill =
        PlanScreenFill({edges.left(), edges.top(), edges.right(), edges.bottom()}, source.width(),
                       source.height());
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
            const QImage rgb = source.format() == QImage::Format_RGB32
                                   ? source
                                   : source.convertToFormat(QImage::Format_RGB32);
            // A new source in the same place, like the drawing area's next
            // scene: only what changed is reduced again. A picture is
            // reduced once per place, without keeping a copy of it.
            const bool sameFill =
                !shown_.isNull() && fill == fill_ && shown_.size() == target.size();
            if (shown_.size() != target.size())
                shown_ = QImage(target.size(), QImage::Format_RGB32);
            const PictureView view{reinterpret_cast<const Colour*>(rgb.constBits()), rgb.width(),
                                   rgb.height(),
                                   rgb.bytesPerLine() / static_cast<qsizetype>(sizeof(Colour))};
            Colour* pixels = reinterpret_cast<Colour*>(shown_.bits());
            const qsizetype stride = shown_.bytesPerLine() / static_cast<qsizetype>(sizeof(Colour));
            if (sameFill) {
                scaler_.ScaleChanges(view, fill, pixels, stride);
            } else {
                scaler_.Scale(view, fill, pixels, stride);
            }
            shownSource_ = source.cacheKey();
        }
        painter.drawImage(QRectF(target), shown_, QRectF(shown_.rect()));
    }
    painter.restore();
    fill_ = fill;
}

}  // namespace stern
