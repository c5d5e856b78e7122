#pragma once
// A read-only view of a picture's pixels, owned elsewhere.

#include <cstddef>
#include <cstdint>

#include "scene/Colour.h"

namespace stern {

struct PictureView {
    const Colour* Pixels = nullptr;  // row-major, top row first
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::ptrdiff_t Stride = 0;  // distance between rows, in pixels

    const Colour* Row(std::int32_t y) const { return Pixels + y * Stride; }
};

}  // namespace stern
