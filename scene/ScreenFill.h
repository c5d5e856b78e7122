#pragma once
// How a raster or a picture fills its place of the layout on a screen with
// any number of device pixels per layout pixel. Without a toolkit, so that
// every front-end applies the same rule.

#include <cstdint>

namespace stern {

// A rectangle of device pixels: [Left, Left + Width) x [Top, Top + Height).
struct DeviceRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// The place's edges as the screen maps them, in device pixels, unrounded:
// a layout rectangle at (x, y, w, h) on a screen of ratio r has the edges
// x r, y r, (x + w) r and (y + h) r.
struct DeviceEdges {
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;
};

struct ScreenFill {
    // The device pixels the place covers, and so the size of the shown image.
    DeviceRect Target;
    // Each source pixel first becomes a square of PreScale x PreScale device
    // pixels, copied without blending.
    std::int32_t PreScale = 1;
    // Whether a smooth reduction from the enlarged size to Target follows.
    // Without it, the enlarged image is the target pixel for pixel.
    bool Smooth = false;

    friend bool operator==(const ScreenFill&, const ScreenFill&) = default;
};

// The plan for showing a source of sourceWidth x sourceHeight pixels in the
// place with these edges. Each edge is rounded to the nearest device pixel,
// halves up, as the window system clips a widget, so that neighbouring
// places tile without gaps. Where the target is a whole multiple of the
// source, every source pixel becomes a square of whole device pixels, crisp.
// Elsewhere the source is enlarged by the next whole factor at least as
// large as needed, so that even a one-pixel line covers more than one device
// pixel, and then reduced smoothly to the target: every line keeps a dark
// trace and no row or column is dropped. Raises RangeCheckError for edges
// outside the 32-bit range and for an empty source.
ScreenFill PlanScreenFill(DeviceEdges place, std::int32_t sourceWidth, std::int32_t sourceHeight);

// The pictures drawn at twice the resolution serve every ratio above 1:
// at 2 they are shown pixel for pixel, at the others reduced or enlarged by
// the rule above, always with more detail than the single-resolution ones.
inline constexpr std::int32_t PictureResolutionFor(double devicePixelRatio) {
    return devicePixelRatio > 1.0 ? 2 : 1;
}

}  // namespace stern
