#pragma once
// The measured positions of S2 where the observed-orbit picture places them.

#include <array>

#include "readout/Astrometry.h"

namespace stern {

inline constexpr int MeasuredPositionCount = 96;

// The 96 positions in the drawing area's pixels, unrounded, in the order of
// the published table.
struct MeasuredPositions {
    std::array<ScenePoint, MeasuredPositionCount> Points{};
};

// Reads the embedded table once and maps every position with
// SkyOffsetToScene, as the picture's markers are placed. Throws
// std::runtime_error if the table does not hold exactly 96 positions.
MeasuredPositions LoadMeasuredPositions();

}  // namespace stern
