#include "assets/SolutionOrbit.h"

#include <cmath>

#include "orbit/Constants.h"
#include "orbit/ReadParameters.h"

namespace stern {

OrbitState SolutionOrbitState() {
    OrbitState state;
    ReadParameters(SolutionPositions, state, ",");
    state.OriginX = ComputeOriginX(state);
    state.OriginY = OriginYOfFocusRow;
    return state;
}

std::vector<PixelPoint> SolutionPolyline() {
    using Real = long double;
    const OrbitState state = SolutionOrbitState();
    const OrbitProjection projection = MakeOrbitProjection(state);
    std::vector<PixelPoint> vertices;
    // The redraw's own stepping: t accumulates in double precision and is
    // compared with the extended 2 pi.
    double t = 0.0;
    do {
        const double x = static_cast<double>(std::cos(Real(t)) * Real(state.SemiMajorAxis));
        const double y = static_cast<double>(std::sin(Real(t)) * Real(state.SemiMinorAxis));
        vertices.push_back(PixelOf(projection, state, x, y));
        t = static_cast<double>(Real(t) + ParameterStep);
    } while (!(Real(t) > TwoPi));
    return vertices;
}

std::vector<ScenePoint> SolutionCurve(int samples) {
    const OrbitState state = SolutionOrbitState();
    const OrbitProjection projection = MakeOrbitProjection(state);
    std::vector<ScenePoint> curve;
    for (int k = 0; k <= samples; ++k) {
        const double t = (k == samples ? 0 : k) * 2.0 * static_cast<double>(Pi) / samples;
        const SkyPoint sky = ProjectOrbitPoint(projection, state.SemiMajorAxis * std::cos(t),
                                               state.SemiMinorAxis * std::sin(t));
        // The pixel mapping without its rounding: the focus (c, 0) lands on
        // (FocusX, FocusY) exactly.
        const double c = projection.FocalDistance;
        curve.push_back({FocusX + static_cast<double>(PixelsPerUnit) * (sky.X - c),
                         FocusY + static_cast<double>(PixelsPerUnit) * sky.Y});
    }
    return curve;
}

}  // namespace stern
