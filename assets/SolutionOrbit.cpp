/*
 * Rebuilds the model orbit at SolutionPositions and hands it out in two forms. SolutionOrbitState
 * computes the elements with ',' as the decimal separator and then sets the pixel anchors. The
 * polyline collects the scene's own rounded vertices, and the curve projects the same ellipse
 * without rounding.
 */
#include "assets/SolutionOrbit.h"

#include <cmath>

#include "orbit/ComputeParameters.h"
#include "orbit/Constants.h"
#include "scene/OrbitPolyline.h"

namespace stern {

OrbitState SolutionOrbitState() {
    OrbitState state;
    ComputeParameters(SolutionPositions, state, ",");
    SetPixelOrigin(state);
    return state;
}

std::vector<PixelPoint> SolutionPolyline() {
    const OrbitState state = SolutionOrbitState();
    std::vector<PixelPoint> vertices;
    vertices.reserve(OrbitPolylineVertices);
    ForEachOrbitVertex(MakeOrbitProjection(state), state,
                       [&](PixelPoint vertex) { vertices.push_back(vertex); });
    return vertices;
}

std::vector<ScenePoint> SolutionCurve(int samples) {
    const OrbitState state = SolutionOrbitState();
    const OrbitProjection projection = MakeOrbitProjection(state);
    std::vector<ScenePoint> curve;
    for (int k = 0; k <= samples; ++k) {
        // At k == samples, t is 0 instead of 2π, so the last point repeats the first exactly;
        // samples = 4 gives t = 0, π/2, π, 3π/2, 0.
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
