#pragma once
// The measured positions of S2 where the observed-orbit picture places them.

#include <array>

#include "readout/MeasuredTables.h"

namespace stern {

// The 96 positions in the drawing area's pixels, unrounded, in the order of
// the published table.
struct MeasuredPositions {
    std::array<ScenePoint, MeasuredPositionCount> Points{};
};

// Every measured position mapped with SkyOffsetToScene, as the picture's
// markers are placed.
MeasuredPositions LoadMeasuredPositions();

}  // namespace stern
