/*
 * Keeps a raster plus per-row bit masks of which blocks were written, so a cached background is
 * restored and changes reported over as few pixels as possible. SetPixel and LineTo set bits in
 * drawnBlocks_. CopyTo shows the raster, clears changedBlocks_ and moves drawn bits into
 * drawnBeforeCopy_. Draw copies picture rows, restoring only both drawn sets where the same
 * full-width row was copied before.
 */
#include "scene/OffscreenImage.h"

#include <algorithm>
#include <cstring>

#include "scene/BlockRuns.h"
#include "scene/RasterChanges.h"
#include "scene/RasterLine.h"

namespace stern {

namespace {

// The smallest shift that puts every pixel of a row into one of 64 blocks,
// so that a row's drawn blocks are one word.
std::int32_t BlockShiftFor(std::int32_t width) {
    // Example: width 800 gives 800, 400, 200, 100, then 50 blocks at shift 4, so 16-pixel blocks.
    std::int32_t shift = 0;
    while (((static_cast<std::int64_t>(width) + (std::int64_t{1} << shift) - 1) >> shift) > 64)
        ++shift;
    return shift;
}

}  // namespace

// Negative sizes become 0. Every block starts as changed, so the first copy reports the whole
// raster.
OffscreenImage::OffscreenImage(std::int32_t width, std::int32_t height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill),
      blockShift_(BlockShiftFor(width_)),
      rowSource_(static_cast<std::size_t>(height_), nullptr),
      drawnBeforeCopy_(static_cast<std::size_t>(height_), 0),
      drawnBlocks_(static_cast<std::size_t>(height_), 0),
      changedBlocks_(static_cast<std::size_t>(height_), ~std::uint64_t{0}) {}

std::uint64_t OffscreenImage::BlocksChangedSinceCopy(std::int32_t y,
                                                     std::int32_t blockWidth) const {
    // Maps the 2^blockShift_ blocks onto blocks of blockWidth pixels.
    return BlocksOver(BlocksChangedSinceCopy(y), blockShift_, width_, blockWidth);
}

void OffscreenImage::CopyTo(DrawingArea& area) {
    area.ShowCopy(*this);
    // The shown copy now holds what Draw wrote. Drawn blocks stay in drawnBeforeCopy_ because a
    // later Draw must still restore them.
    std::fill(changedBlocks_.begin(), changedBlocks_.end(), 0);
    for (std::size_t row = 0; row < drawnBlocks_.size(); ++row) {
        drawnBeforeCopy_[row] |= drawnBlocks_[row];
        drawnBlocks_[row] = 0;
    }
}

Colour OffscreenImage::Pixel(std::int32_t x, std::int32_t y) const {
    // No bounds check here, unlike SetPixel.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void OffscreenImage::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = colour;
    MarkDrawn(x, y);
}

void OffscreenImage::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void OffscreenImage::LineTo(std::int32_t x, std::int32_t y) {
    const Colour colour = Pen.Color;
    const std::size_t width = static_cast<std::size_t>(width_);
    Colour* pixels = pixels_.data();
    std::uint64_t* drawn = drawnBlocks_.data();
    const std::int32_t shift = blockShift_;
    ForEachClippedLinePixel(penX_, penY_, x, y, width_, height_,
                            [=](std::int32_t px, std::int32_t py) {
                                const auto row = static_cast<std::size_t>(py);
                                pixels[row * width + static_cast<std::size_t>(px)] = colour;
                                // Marks the block inline rather than through MarkDrawn, using the
                                // captured copies of the members.
                                drawn[row] |= std::uint64_t{1} << (px >> shift);
                            });
    penX_ = x;
    penY_ = y;
}

void OffscreenImage::Draw(const PictureView& picture, std::int32_t firstRow) {
    const std::int32_t rows = std::min(picture.Height, height_);
    const std::int32_t columns = std::min(picture.Width, width_);
    // A negative firstRow counts as 0.
    firstRow = std::max(firstRow, 0);
    if (rows <= firstRow || columns <= 0) return;
    const std::size_t rowBytes = static_cast<std::size_t>(columns) * sizeof(Colour);
    const std::size_t width = static_cast<std::size_t>(width_);
    // Only full-width rows are remembered, since a narrower copy leaves the row's right part
    // unrestored.
    const bool wholeRows = columns == width_;
    for (std::int32_t y = firstRow; y < rows; ++y) {
        const auto row = static_cast<std::size_t>(y);
        Colour* target = pixels_.data() + row * width;
        const Colour* source = picture.Row(y);
        if (wholeRows && rowSource_[row] == source) {
            // The row holds this picture row but for the blocks drawn since:
            // copy those, a run of neighbouring blocks at a time.
            const std::uint64_t blocks = drawnBeforeCopy_[row] | drawnBlocks_[row];
            changedBlocks_[row] |= blocks;
            for (const BlockRun run : BlockRuns(blocks)) {
                const std::size_t from = static_cast<std::size_t>(run.First) << blockShift_;
                const std::size_t to =
                    std::min(static_cast<std::size_t>(run.End) << blockShift_, width);
                std::memcpy(target + from, source + from, (to - from) * sizeof(Colour));
            }
        } else {
            std::memcpy(target, source, rowBytes);
            // Null forces the next Draw of this row to copy it whole.
            rowSource_[row] = wholeRows ? source : nullptr;
            changedBlocks_[row] = ~std::uint64_t{0};
        }
        // The row now matches the picture row, so nothing drawn remains to restore.
        drawnBeforeCopy_[row] = 0;
        drawnBlocks_[row] = 0;
    }
}

}  // namespace stern
