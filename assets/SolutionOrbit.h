#pragma once
// The model orbit at the slider positions that match the measured orbit of
// S2, computed by the program's own model.

#include <vector>

#include "orbit/OrbitState.h"
#include "orbit/ProjectOrbitPoint.h"
#include "readout/Astrometry.h"

namespace stern {

// The elements and pixel anchors at SolutionPositions.
OrbitState SolutionOrbitState();

// The vertices of the ellipse exactly as the scene redraw traces them at the
// solution (t = 0, 0.005, ..., 6.280), in drawing-area pixels.
std::vector<PixelPoint> SolutionPolyline();

// The same ellipse without the rounding to whole pixels: `samples` points
// at even steps of t, closed (the last point repeats the first).
std::vector<ScenePoint> SolutionCurve(int samples);

}  // namespace stern
