#pragma once
// How the canvas fills its place at a given number of device pixels per
// layout pixel: at a whole number every raster pixel is a square of whole
// device pixels, crisp, which the browser's nearest-neighbour rendering of
// the canvas at its own size does; elsewhere the raster is first enlarged by the next
// whole factor, so that a one-pixel line covers more than one device pixel,
// and then reduced smoothly by the browser, which keeps a dark trace of
// every line instead of dropping rows or columns.

#include <algorithm>
#include <cmath>

namespace stern::web {

struct CanvasFill {
    int PreScale = 1;     // canvas pixels per raster pixel, each a square of one colour
    bool Smooth = false;  // reduced smoothly to the place, else nearest neighbour
};

inline CanvasFill PlanCanvasFill(double devicePixelsPerLayoutPixel) {
    const double ratio = devicePixelsPerLayoutPixel;
    const double whole = std::round(ratio);
    // The browser's ratios are such as 1.25 or 2.625; a difference in the
    // ninth digit is a rounding of the same whole number.
    if (whole >= 1.0 && std::abs(ratio - whole) < 1e-9) return {1, false};
    return {std::max(1, static_cast<int>(std::ceil(ratio))), true};
}

}  // namespace stern::web
