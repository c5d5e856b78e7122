#include "desktop/PaintBox.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <bit>
#include <cmath>

#include "desktop/CrispImage.h"
#include "scene/BlockRuns.h"
#include "scene/RasterChanges.h"

namespace stern {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

namespace {

// Source rows are repainted in bands of this many: a handful of rectangles
// for the lines of a slider step, instead of one per row.
constexpr std::int32_t BandRows = 8;
// Layout pixels round every changed block: the device pixels that a changed
// source pixel feeds lie within its place widened by less than this.
constexpr std::int32_t Margin = 2;

}  // namespace

void TPaintBox::ShowCopy(const OffscreenImage& image) {
    // The raster's 0xFFRRGGBB pixels are exactly Format_RGB32.
    const auto rows = static_cast<std::size_t>(image.Height());
    const bool resized = shown_.width() != image.Width() || shown_.height() != image.Height();
    if (resized) {
        shown_ = QImage(image.Width(), image.Height(), QImage::Format_RGB32);
        shown_.fill(0u);
        changedSincePaint_.assign(rows, ~std::uint64_t{0});
        edgesSincePaint_.assign(rows, ChangedEdges{});
        changedSinceCopy_.assign(rows, 0);
        edgesSinceCopy_.assign(rows, ChangedEdges{});
        // From the first copy on, the raster covers every device pixel of
        // the area: the panel beneath need not be painted first, a fill as
        // large as the area itself at every slider step.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Copied only where it changed, and what changed is all that the
    // reduction and the repaint redo. Only the blocks the raster wrote since
    // its last copy can differ from that copy, which this area keeps: a
    // comparison of every row took a fifth of a slider step.
    const std::int32_t blockWidth = ChangeBlockWidth(image.Width());
    auto* kept = reinterpret_cast<Colour*>(shown_.bits());
    const auto stride = static_cast<std::size_t>(shown_.bytesPerLine()) / sizeof(Colour);
    const PictureView source = image.View();
    ChangedEdges edges;
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint64_t written =
            resized ? ~std::uint64_t{0}
                    : image.BlocksChangedSinceCopy(static_cast<std::int32_t>(y), blockWidth);
        const std::uint64_t changed =
            written == 0
                ? 0
                : CopyChangedBlocks(source.Row(static_cast<std::int32_t>(y)), kept + y * stride,
                                    image.Width(), blockWidth, written, edges);
        changedSinceCopy_[y] = changed;
        if (changed != 0) edgesSinceCopy_[y] = edges;
        AddChanges(changed, edges, changedSincePaint_[y], edgesSincePaint_[y]);
    }
    if (resized) {
        update();
    } else {
        for (std::int32_t top = 0; top < image.Height(); top += BandRows)
            UpdateChangedBlocks(top, std::min(top + BandRows, image.Height()));
        if (!changedPlaces_.empty()) {
            // A window smaller than the layout shrinks the area itself: the
            // places of the source's pixels in its own.
            if (width() != image.Width() || height() != image.Height()) {
                const double across = double(width()) / image.Width();
                const double down = double(height()) / image.Height();
                for (QRect& place : changedPlaces_) {
                    const auto left = static_cast<int>(std::floor(place.left() * across));
                    const auto top = static_cast<int>(std::floor(place.top() * down));
                    const auto right =
                        static_cast<int>(std::ceil((place.left() + place.width()) * across));
                    const auto bottom =
                        static_cast<int>(std::ceil((place.top() + place.height()) * down));
                    place.setRect(left, top, right - left, bottom - top);
                }
            }
            QRegion places;
            places.setRects(changedPlaces_.data(), static_cast<int>(changedPlaces_.size()));
            update(places);
            changedPlaces_.clear();
        }
    }
    emit copyShown();
}

void TPaintBox::UpdateChangedBlocks(std::int32_t top, std::int32_t bottom) {
    const std::int32_t width = shown_.width(), height = shown_.height();
    const std::int32_t blockWidth = ChangeBlockWidth(width);
    const std::int32_t from = std::max(0, top - Margin), to = std::min(height, bottom + Margin);
    std::uint64_t changed = 0;
    for (std::int32_t y = from; y < to; ++y)
        changed |= changedSinceCopy_[static_cast<std::size_t>(y)];
    // Widened by whole blocks, so that the places of separate runs stay
    // apart, as the rectangles of a region must; each place then shrinks to
    // the margin round the first and the last changed pixel within it.
    const std::uint64_t blocks = changed;
    const std::int32_t widen = (Margin + blockWidth - 1) / blockWidth;
    for (std::int32_t k = 0; k < widen; ++k) changed |= changed << 1 | changed >> 1;
    for (const BlockRun run : BlockRuns(changed)) {
        const std::int32_t left = run.First * blockWidth;
        const std::int32_t right = std::min(width, run.End * blockWidth);
        if (left >= right) break;  // past the last block
        // The changed blocks of the run: the widening only added neighbours.
        const std::uint64_t upToEnd =
            run.End >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << run.End) - 1;
        const std::uint64_t within = blocks & upToEnd & (~std::uint64_t{0} << run.First);
        const int firstChanged = std::countr_zero(within);
        const int lastChanged = 63 - std::countl_zero(within);
        ChangedSpan span;
        for (std::int32_t y = from; y < to; ++y) {
            const auto row = static_cast<std::size_t>(y);
            span.Take(changedSinceCopy_[row], edgesSinceCopy_[row], firstChanged, lastChanged);
        }
        const std::int32_t placeLeft =
            std::max(left, span.FirstPixel(firstChanged, blockWidth) - Margin);
        const std::int32_t placeRight =
            std::min(right, span.LastPixel(lastChanged, width, blockWidth) + 1 + Margin);
        changedPlaces_.emplace_back(placeLeft, top, placeRight - placeLeft, bottom - top);
    }
}

void TPaintBox::paintEvent(QPaintEvent*) {
    {
        QPainter painter(this);
        crisp_.Paint(painter, QRectF(rect()), shown_, changedSincePaint_.data(),
                     edgesSincePaint_.data());
    }
    std::fill(changedSincePaint_.begin(), changedSincePaint_.end(), 0);
    emit painted();
}

}  // namespace stern
