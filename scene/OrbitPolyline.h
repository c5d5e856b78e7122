#pragma once
// The vertices of the orbit polyline.

#include <array>

#include "orbit/ProjectOrbitPoint.h"
#include "scene/EllipseParameterTable.h"

namespace stern {

// The vertices of the orbit polyline in the drawing area's pixels. The
// drawn polyline begins with a segment from the ellipse centre to the
// periastron; that one belongs to the line of apsides, not to the orbit, and
// is left out: only the 1256 segments between consecutive vertices count.
struct OrbitPolylinePoints {
    std::array<double, OrbitPolylineVertices> X{};
    std::array<double, OrbitPolylineVertices> Y{};
};

// Hands the pixel of every vertex of the ellipse, in drawing order from
// t = 0 to t = 6.280, to visit(PixelPoint): the point (a cos t, b sin t),
// each coordinate stored as a double, projected and mapped to its pixel.
template <typename Visit>
void ForEachOrbitVertex(const OrbitProjection& projection, const OrbitState& state, Visit&& visit) {
    const SplitDouble a = Split(state.SemiMajorAxis);
    const SplitDouble b = Split(state.SemiMinorAxis);
    for (const EllipseParameter& t : EllipseParameters()) {
        const double x = RoundedProduct(t.Cos, a);
        const double y = RoundedProduct(t.Sin, b);
        visit(PixelOf(projection, state, x, y));
    }
}

}  // namespace stern
