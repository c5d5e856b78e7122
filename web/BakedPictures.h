#pragma once
// The background pictures of the scene, baked into the web edition at build
// time (web/bake-pictures.py) as runs of equal pixels, so the page never
// depends on the browser's picture decoding for the scene's exact pixels.

#include <cstdint>
#include <vector>

#include "scene/Colour.h"

namespace stern {

struct BakedRun {
    std::uint32_t Count;
    Colour Color;  // 0xFFRRGGBB
};

struct BakedPicture {
    std::int32_t Width;
    std::int32_t Height;
    const BakedRun* Runs;
    std::uint32_t RunCount;
};

extern const BakedPicture BakedBlankPicture;
extern const BakedPicture BakedObservedOrbitPicture;

// The picture's pixels, row by row from the top. The runs must add up to
// exactly width x height pixels, which the bake guarantees; a mismatch is a
// broken build and aborts at start-up rather than showing wrong pixels.
std::vector<Colour> UnpackPicture(const BakedPicture& picture);

}  // namespace stern
