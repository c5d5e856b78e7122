#pragma once
// The vertices of the orbit polyline.

#include <array>
#include <cmath>
#include <cstddef>

#include "orbit/Constants.h"
#include "orbit/ProjectOrbitPoint.h"

namespace stern {

// Number of vertices: t = 0, 0.005, ..., 6.280.
inline constexpr int OrbitPolylineVertices = 1257;

// The parameter t accumulates in double precision and is compared with the
// extended 2 pi, which leaves the last vertex at t = 6.280, about 0.0032
// short of closing the ellipse.
inline constexpr double NextOrbitParameter(double t) {
    return static_cast<double>(static_cast<long double>(t) + ParameterStep);
}
inline constexpr bool OrbitParameterDone(double t) { return static_cast<long double>(t) > TwoPi; }

// Hands the pixel of every vertex of the ellipse, in drawing order, to
// visit(PixelPoint).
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
        t = NextOrbitParameter(t);
    } while (!OrbitParameterDone(t));
}

// cos t and sin t of every vertex, in extended precision. They depend on
// nothing but the fixed steps of t, so a routine that traces the polyline on
// every slider step can take them once instead of 1257 times per step.
struct OrbitParameterTable {
    std::array<long double, OrbitPolylineVertices> Cos{};
    std::array<long double, OrbitPolylineVertices> Sin{};
};

inline OrbitParameterTable MakeOrbitParameterTable() {
    constexpr int vertices = [] {
        int count = 0;
        double t = 0.0;
        do {
            ++count;
            t = NextOrbitParameter(t);
        } while (!OrbitParameterDone(t));
        return count;
    }();
    static_assert(vertices == OrbitPolylineVertices);
    OrbitParameterTable table;
    double t = 0.0;
    for (std::size_t k = 0; k < table.Cos.size(); ++k) {
        table.Cos[k] = std::cos(static_cast<long double>(t));
        table.Sin[k] = std::sin(static_cast<long double>(t));
        t = NextOrbitParameter(t);
    }
    return table;
}

// The same vertices as ForEachOrbitVertex, from the table.
template <typename Visit>
void ForEachOrbitVertex(const OrbitParameterTable& table, const OrbitProjection& projection,
                        const OrbitState& state, Visit&& visit) {
    using Real = long double;
    const Real a = state.SemiMajorAxis;
    const Real b = state.SemiMinorAxis;
    for (std::size_t k = 0; k < table.Cos.size(); ++k) {
        const double x = static_cast<double>(table.Cos[k] * a);
        const double y = static_cast<double>(table.Sin[k] * b);
        visit(PixelOf(projection, state, x, y));
    }
}

}  // namespace stern
