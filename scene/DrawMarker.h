#pragma once
// The 13-pixel point marker of the ellipse centre and the black hole.

#include <cstdint>

#include "scene/OffscreenImage.h"

namespace stern {

// Sets a filled 3 x 3 square around (x, y) with a one-pixel arm on each side,
// reaching two pixels from the middle. Pixels outside the raster are dropped;
// a neighbour coordinate beyond the 32-bit range raises IntegerOverflowError
// after the pixels before it have been set.
void DrawMarker(OffscreenImage& image, std::int32_t x, std::int32_t y, Colour colour);

}  // namespace stern
