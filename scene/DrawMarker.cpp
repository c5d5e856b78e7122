#include "scene/DrawMarker.h"

#include "orbit/CheckedInteger.h"

namespace stern {

namespace {

struct Offset {
    std::int32_t dx, dy;
};

// The order matters only when a check fails part-way.
constexpr Offset MarkerPixels[] = {
    {0, 0},  {-1, 0}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}, {0, 1},
    {0, -1}, {1, 0},  {0, -2}, {0, 2},   {2, 0}, {-2, 0},
};

}  // namespace

void DrawMarker(OffscreenImage& image, std::int32_t x, std::int32_t y, Colour colour) {
    for (const Offset offset : MarkerPixels) {
        image.SetPixel(CheckedAdd(x, offset.dx), CheckedAdd(y, offset.dy), colour);
    }
}

}  // namespace stern
