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

// An epoch's offset from Sgr A* on the sky, in mas.
struct SkyOffset {
    double RaMas = 0.0;
    double DecMas = 0.0;
};

// The offsets of the data file, checked and compiled in when the program is
// built (readout/EmbedPositions.cmake).
const std::array<SkyOffset, MeasuredPositionCount>& MeasuredSkyOffsets();

// Every position mapped with SkyOffsetToScene, as the picture's markers are
// placed.
MeasuredPositions LoadMeasuredPositions();

}  // namespace stern
