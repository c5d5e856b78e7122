#include "desktop/CrispImage.h"

#include <QPaintEngine>
#include <QPainter>
#include <utility>

namespace stern {

namespace {

// Draws `image`, each pixel a square of `scale` device pixels, over `target`
// (device pixels), but only over the parts that the paint is clipped to:
// clipped to a region of many rectangles, one drawing of the whole image
// would take longer than the whole image unclipped, and a slider step
// repaints only the places of the lines that moved.
void DrawParts(QPainter& painter, const QRect& target, const QImage& image, int scale) {
    const QRegion clip = painter.paintEngine()->systemClip();
    if (clip.isEmpty()) {
        painter.drawImage(QRectF(target), image, QRectF(image.rect()));
        return;
    }
    for (const QRect& part : clip) {
        const QRect device = part & target;
        if (device.isEmpty()) continue;
        // The image pixels under the part, whole squares.
        const QPoint from = device.topLeft() - target.topLeft();
        const QPoint to = device.bottomRight() - target.topLeft();
        const QRect pixels(QPoint(from.x() / scale, from.y() / scale),
                           QPoint(to.x() / scale, to.y() / scale));
        const QRect squares(target.topLeft() + pixels.topLeft() * scale, pixels.size() * scale);
        // Clipped to this one rectangle, the raster engine copies whole
        // lines; under the system clip's many rectangles it blends span by
        // span, which took several times as long.
        painter.setClipRect(device);
        painter.drawImage(QRectF(squares), image, QRectF(pixels));
    }
}

}  // namespace

void CrispImage::Paint(QPainter& painter, const QRectF& place, const QImage& source) {
    Paint(painter, place, source, nullptr, nullptr);
}

void CrispImage::Paint(QPainter& painter, const QRectF& place, const QImage& source,
                       const std::uint64_t* changedRows, const ChangedEdges* changedEdges) {
    if (source.isNull()) return;
    // The place's edges in the device pixels of the backing store, where the
    // window system clips a widget.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF edges = toDevice.mapRect(place);
    const ScreenFill fill =
        PlanScreenFill({edges.left(), edges.top(), edges.right(), edges.bottom()}, source.width(),
                       source.height());
    // A paint that reduces nothing leaves the reduced image behind the
    // changes; the next reduction starts afresh.
    const ScreenFill last = std::exchange(fill_, fill);
    if (fill.Target.Width <= 0 || fill.Target.Height <= 0) {
        shown_ = QImage();
        return;
    }
    const QRect target(fill.Target.Left, fill.Target.Top, fill.Target.Width, fill.Target.Height);

    painter.save();
    // Paint in device pixels: the world transform undoes the ratio.
    painter.setWorldTransform(toDevice.inverted());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!fill.Smooth) {
        // A whole multiple: nearest neighbour, every pixel a square.
        DrawParts(painter, target, source, fill.PreScale);
    } else {
        if (source.cacheKey() != shownSource_ || !(fill == last) || shown_.isNull()) {
            const QImage rgb = source.format() == QImage::Format_RGB32
                                   ? source
                                   : source.convertToFormat(QImage::Format_RGB32);
            // A new source in the same place, like the drawing area's next
            // scene: only what changed is reduced again. A picture is
            // reduced once per place, without keeping a copy of it.
            const bool sameFill =
                !shown_.isNull() && fill == last && shown_.size() == target.size();
            if (shown_.size() != target.size())
                shown_ = QImage(target.size(), QImage::Format_RGB32);
            const PictureView view{reinterpret_cast<const Colour*>(rgb.constBits()), rgb.width(),
                                   rgb.height(),
                                   rgb.bytesPerLine() / static_cast<qsizetype>(sizeof(Colour))};
            Colour* pixels = reinterpret_cast<Colour*>(shown_.bits());
            const qsizetype stride = shown_.bytesPerLine() / static_cast<qsizetype>(sizeof(Colour));
            if (sameFill && changedRows != nullptr) {
                scaler_.ScaleKnownChanges(view, changedRows, changedEdges, fill, pixels, stride);
            } else {
                scaler_.Scale(view, fill, pixels, stride);
            }
            shownSource_ = source.cacheKey();
        }
        DrawParts(painter, target, shown_, 1);
    }
    painter.restore();
}

}  // namespace stern
