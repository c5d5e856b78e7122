#pragma once
// A canvas of the page that shows a raster of the program's, as a desktop
// drawing area shows its copy: kept as drawn and in the canvas's byte
// order, so that a new copy writes only the blocks that differ, enlarged by
// a whole factor where the screen has the pixels for it.

#include <cstdint>
#include <vector>

#include "scene/ChangeCover.h"
#include "scene/Colour.h"
#include "scene/OffscreenImage.h"
#include "web/Dom.h"

namespace stern::web {

class WebCanvas {
  public:
    // The canvas element and the raster's size; a new canvas is
    // transparent black, as the zeros of the kept copy.
    void Attach(val canvas, std::int32_t width, std::int32_t height);

    // Shows a copy of `image`, of the attached size.
    void Show(const OffscreenImage& image);
    // Shows the copy at `preScale` canvas pixels per raster pixel, and
    // smoothly reduced to its place when that is not a whole multiple.
    void Fill(int preScale, bool smooth);

  private:
    // Writes the blocks that changes_ marks in raster rows [top, bottom)
    // of the copy kept in rgba_ into the canvas, enlarged by preScale_, as
    // the few rectangles of their cover.
    void Paint(std::int32_t top, std::int32_t bottom);

    val canvas_ = val::undefined();
    val context_ = val::undefined();  // its 2D context
    int preScale_ = 1;
    bool smooth_ = false;
    // The copy shown, as drawn and in canvas byte order; the raster's size.
    std::vector<Colour> drawn_;
    std::vector<std::uint32_t> rgba_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    // Per raster row, the blocks (ChangeBlockWidth) that differ from the
    // copy shown before; the few rectangles that hold them and their runs
    // of neighbouring blocks, which the page's script reads; and whether a
    // copy has been shown yet.
    std::vector<std::uint64_t> changes_;
    ChangeCover cover_;
    std::vector<std::int32_t> paintRectangles_;
    std::vector<std::int32_t> paintRuns_;
    bool shown_ = false;
};

}  // namespace stern::web
