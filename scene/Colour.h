#pragma once
// Pixel colours of the scene: 32 bits, 0xFFRRGGBB, the layout a window
// toolkit shows without conversion (QImage::Format_RGB32, for example).

#include <cstdint>

namespace stern {

using Colour = std::uint32_t;

inline constexpr Colour Black = 0xFF000000u;
inline constexpr Colour Red = 0xFFFF0000u;
inline constexpr Colour White = 0xFFFFFFFFu;

}  // namespace stern
