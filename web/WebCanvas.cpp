#include "web/WebCanvas.h"

#include <algorithm>
#include <cstring>

#include "scene/BlockRuns.h"
#include "scene/RasterChanges.h"

namespace stern::web {

namespace {

// 0xFFRRGGBB in memory on a little-endian machine is B, G, R, A; the canvas
// wants R, G, B, A. Two pixels at a time in 64-bit words, which WebAssembly
// has natively.
void ToCanvasOrder(const Colour* source, std::uint32_t* target, std::size_t count) {
    std::size_t k = 0;
    for (; k + 1 < count; k += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, source + k, sizeof pair);
        pair = (pair & 0xFF00FF00FF00FF00u) | ((pair >> 16) & 0x000000FF000000FFu) |
               ((pair & 0x000000FF000000FFu) << 16);
        std::memcpy(target + k, &pair, sizeof pair);
    }
    for (; k < count; ++k) {
        const std::uint32_t c = source[k];
        target[k] = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
    }
}

}  // namespace

void WebCanvas::Attach(val canvas, std::int32_t width, std::int32_t height) {
    canvas_ = canvas;
    context_ = canvas.call<val>("getContext", std::string("2d"));
    width_ = width;
    height_ = height;
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    drawn_.assign(pixels, 0);
    rgba_.assign(pixels, 0);
    changes_.resize(static_cast<std::size_t>(height));
    cover_.Reserve(height);
    paintRectangles_.reserve(4 * CoverLimit);
    // At most one run in two of a row's 64 blocks.
    paintRuns_.reserve(3 * 32 * static_cast<std::size_t>(height));
}

void WebCanvas::Show(const OffscreenImage& image) {
    // Only the blocks of the new copy that differ from the one shown are
    // converted and written into the canvas, which at a slider step are a
    // few lines' worth. Enlarging and writing every pixel of a large canvas
    // took far longer than the drawing itself, and so did converting every
    // pixel to compare it; of the new copy only the blocks written since
    // its last copy are compared at all.
    const auto width = static_cast<std::size_t>(image.Width());
    const std::int32_t blockWidth = ChangeBlockWidth(image.Width());
    const auto block = static_cast<std::size_t>(blockWidth);
    std::int32_t top = image.Height(), bottom = 0;
    for (std::int32_t y = 0; y < image.Height(); ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        // Only the blocks written since the last copy can differ from it.
        const std::uint64_t written = image.BlocksChangedSinceCopy(y, blockWidth);
        const std::uint64_t changed =
            written == 0 ? 0
                         : CopyChangedBlocks(image.Data() + row, drawn_.data() + row, image.Width(),
                                             blockWidth, written);
        changes_[static_cast<std::size_t>(y)] = changed;
        if (changed == 0) continue;
        for (const BlockRun run : BlockRuns(changed)) {
            const std::size_t from = static_cast<std::size_t>(run.First) * block;
            const std::size_t to = std::min(width, static_cast<std::size_t>(run.End) * block);
            if (from >= to) break;  // past the last pixel
            ToCanvasOrder(image.Data() + row + from, rgba_.data() + row + from, to - from);
        }
        top = std::min(top, y);
        bottom = y + 1;
    }
    shown_ = true;
    // An unchanged copy writes nothing, but is shown all the same.
    Paint(top, std::max(top, bottom));
}

void WebCanvas::Fill(int preScale, bool smooth) {
    if (preScale == preScale_ && smooth == smooth_) return;
    preScale_ = preScale;
    smooth_ = smooth;
    // Resizing clears the canvas: the copy shown is written again whole,
    // every block of it enlarged by the new factor.
    canvas_.set("width", width_ * preScale);
    canvas_.set("height", height_ * preScale);
    SetStyle(canvas_, "image-rendering", smooth ? "auto" : "pixelated");
    if (!shown_) return;
    std::fill(changes_.begin(), changes_.end(), ~std::uint64_t{0});
    Paint(0, height_);
}

void WebCanvas::Paint(std::int32_t top, std::int32_t bottom) {
    // The rectangles in raster pixels, x, y, width and height each.
    const std::int32_t blockWidth = ChangeBlockWidth(width_);
    paintRectangles_.clear();
    for (const BlockRectangle& r :
         cover_.Cover(changes_.data(), top, bottom, CoverLimitAt(preScale_))) {
        const std::int32_t left = std::min(width_, r.Left * blockWidth);
        const std::int32_t right = std::min(width_, r.Right * blockWidth);
        paintRectangles_.insert(paintRectangles_.end(),
                                {left, r.Top, right - left, r.Bottom - r.Top});
    }
    // Enlarged, the canvas's copy is redone where it changed: the runs of
    // changed blocks as row, first and end pixel.
    paintRuns_.clear();
    if (preScale_ != 1) {
        for (std::int32_t y = top; y < bottom; ++y) {
            for (const BlockRun run : BlockRuns(changes_[static_cast<std::size_t>(y)])) {
                const std::int32_t left = run.First * blockWidth;
                const std::int32_t right = std::min(width_, run.End * blockWidth);
                if (left >= right) break;  // past the last pixel
                paintRuns_.insert(paintRuns_.end(), {y, left, right});
            }
        }
    }
    val::module_property("sternPaint")(context_, reinterpret_cast<std::uintptr_t>(rgba_.data()),
                                       width_, height_, preScale_,
                                       reinterpret_cast<std::uintptr_t>(paintRuns_.data()),
                                       static_cast<int>(paintRuns_.size() / 3),
                                       reinterpret_cast<std::uintptr_t>(paintRectangles_.data()),
                                       static_cast<int>(paintRectangles_.size() / 4));
}

}  // namespace stern::web
