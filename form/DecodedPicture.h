#pragma once
// A built-in picture as the window logic keeps it, decoded by the front-end.

#include <cstdint>
#include <vector>

#include "scene/Picture.h"

namespace stern {

// 0xFFRRGGBB pixels, rows top first without padding.
struct DecodedPicture {
    std::vector<Colour> Pixels;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    PictureView View() const { return {Pixels.data(), Width, Height, Width}; }
};

// Image2's BlankPicture (800 x 594) and Image1's ObservedOrbitPicture (800 x 570).
struct BackgroundPictures {
    DecodedPicture Blank;
    DecodedPicture ObservedOrbit;
};

}  // namespace stern
