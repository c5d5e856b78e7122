#pragma once
// The smooth reduction as it was first written: two plain passes over a
// buffer of every source row reduced across. Slow and simple; the tests hold
// FillScaler to its pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/Picture.h"
#include "scene/ScreenFill.h"

namespace stern::testing {

// fill.Target.Width x fill.Target.Height pixels of `source` reduced, row by row.
std::vector<Colour> ReferenceFill(const PictureView& source, const ScreenFill& fill);

}  // namespace stern::testing
