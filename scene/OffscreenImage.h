#pragma once
// The off-screen raster every scene is drawn into before it is shown.

#include <cstdint>
#include <vector>

#include "scene/Colour.h"
#include "scene/Picture.h"

namespace stern {

class OffscreenImage;

// The visible drawing area: it receives whole copies of the raster.
class DrawingArea {
  public:
    virtual ~DrawingArea() = default;
    virtual void ShowCopy(const OffscreenImage& image) = 0;
};

// Lines are always one pixel wide and solid; the width is kept because the
// drawing routines set it, and 1 is the only width the program uses.
struct PenState {
    Colour Color = Black;
    std::int32_t Width = 1;
};

// A raster of 32-bit pixels with the few drawing operations the scene needs:
// set a pixel, move the pen, draw a line, draw a picture at the top left, and
// copy the whole raster to a drawing area.
class OffscreenImage {
  public:
    static constexpr std::int32_t DefaultWidth = 800;
    static constexpr std::int32_t DefaultHeight = 594;

    OffscreenImage(std::int32_t width = DefaultWidth, std::int32_t height = DefaultHeight,
                   Colour fill = White);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // Read-only: every write goes through SetPixel, LineTo or Draw, which
    // keep track of what a later Draw has to restore.
    const Colour* Data() const { return pixels_.data(); }
    PictureView View() const { return {pixels_.data(), width_, height_, width_}; }

    // Reads one pixel; (x, y) must lie inside.
    Colour Pixel(std::int32_t x, std::int32_t y) const;
    // Sets one pixel; a pixel outside the raster is ignored.
    void SetPixel(std::int32_t x, std::int32_t y, Colour colour);

    PenState Pen;
    void MoveTo(std::int32_t x, std::int32_t y);
    // Draws from the current position to (x, y), which is left unset and
    // becomes the current position; consecutive lines form a polyline without
    // doubled pixels. What falls outside the raster is clipped arithmetically,
    // so far-away end points cost nothing.
    void LineTo(std::int32_t x, std::int32_t y);
    std::int32_t PenX() const { return penX_; }
    std::int32_t PenY() const { return penY_; }

    // Copies a picture at its own size into the top-left corner; pixels
    // outside it keep their content. Rows above `firstRow` are left out.
    // A picture's pixels are taken to stay as they are while it is viewed
    // (the backgrounds are decoded once per window): a row that a
    // full-width Draw of the same picture row filled last time gets only
    // the pixels drawn over since, instead of the whole row again.
    void Draw(const PictureView& picture, std::int32_t firstRow = 0);

    // Shows a copy of the raster; what changes after it is noted anew.
    void CopyTo(DrawingArea& area);

    // The blocks of row y, 2^BlockShift() pixels each, the first in the
    // lowest bit, outside of which the row still holds the pixels of the
    // last copy shown (all of them before the first): a front-end that
    // keeps that copy need compare only these.
    std::int32_t BlockShift() const { return blockShift_; }
    std::uint64_t BlocksChangedSinceCopy(std::int32_t y) const {
        const auto row = static_cast<std::size_t>(y);
        return changedBlocks_[row] | drawnBlocks_[row];
    }
    // The same as blocks of `blockWidth` pixels (ChangeBlockWidth), the
    // candidates of CopyChangedBlocks.
    std::uint64_t BlocksChangedSinceCopy(std::int32_t y, std::int32_t blockWidth) const;

  private:
    // Notes that pixel (x, y), inside the raster, is written over.
    void MarkDrawn(std::int32_t x, std::int32_t y) {
        drawnBlocks_[static_cast<std::size_t>(y)] |= std::uint64_t{1} << (x >> blockShift_);
    }

    std::int32_t width_;
    std::int32_t height_;
    std::vector<Colour> pixels_;
    // Per row: the picture row a full-width Draw last copied there (null
    // where none did, or a narrower picture came since), and one bit per
    // block of 2^blockShift_ pixels that SetPixel or LineTo wrote since,
    // split at the last CopyTo: those written before it and those after.
    // A Draw restores both; a copy need compare only the later, so that a
    // copy after a small change compares that change's blocks, not all that
    // was drawn since the last Draw.
    std::int32_t blockShift_;
    std::vector<const Colour*> rowSource_;
    std::vector<std::uint64_t> drawnBeforeCopy_;
    std::vector<std::uint64_t> drawnBlocks_;
    // Per row: the blocks a Draw wrote since the last CopyTo; with the
    // drawn blocks, every block written since.
    std::vector<std::uint64_t> changedBlocks_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
};

}  // namespace stern
