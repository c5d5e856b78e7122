#pragma once
// The vertices of the orbit polyline.

#include <cmath>

#include "orbit/Constants.h"
#include "orbit/ProjectOrbitPoint.h"

namespace stern {

// Number of vertices: t = 0, 0.005, ..., 6.280.
inline constexpr int OrbitPolylineVertices = 1257;

// Hands the pixel of every vertex of the ellipse, in drawing order, to
// visit(PixelPoint). The parameter t accumulates in double precision and is
// compared with the extended 2 pi, which leaves the last vertex at t = 6.280,
// about 0.0032 short of closing the ellipse.
template <typename Visit>
void ForEachOrbitVertex(const OrbitProjection& projection, const OrbitState& state, Visit&& visit) {
    using Real = long double;
    const Real a = state.SemiMajorAxis;
    const Real b = state.SemiMinorAxis;
    double t = 0.0;
    do {
        const double x = static_cast<double>(std::cos(Real(t)) * a);
        const double y = static_cast<double>(std::sin(Real(t)) * b);
        visit(PixelOf(projection, state, x, y));
        t = static_cast<double>(Real(t) + ParameterStep);
    } while (!(Real(t) > TwoPi));
}

}  // namespace stern
