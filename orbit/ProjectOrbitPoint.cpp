#include "ProjectOrbitPoint.h"

#include <cmath>

#include "CheckedInteger.h"
#include "Constants.h"

namespace stern {

OrbitProjection MakeOrbitProjection(const OrbitState& state) {
    using Real = long double;
    OrbitProjection p;
    p.FocalDistance = static_cast<double>(Real(state.SemiMajorAxis) * Real(state.Eccentricity));
    p.CosPeriastron = std::cos(Real(state.PeriastronAngle));
    p.SinPeriastron = std::sin(Real(state.PeriastronAngle));
    p.CosInclination = std::cos(Real(state.Inclination));
    p.CosNode = std::cos(Real(state.NodeAngle));
    p.SinNode = std::sin(Real(state.NodeAngle));
    return p;
}

SkyPoint ProjectOrbitPoint(const OrbitProjection& p, double x, double y) {
    using Real = long double;
    const double c = p.FocalDistance;
    // Move the origin to the focus, turn by omega within the plane, tilt the
    // plane (its second axis foreshortened by cos i), then turn the whole
    // figure by Omega about the focus and move back by c. Each named step is
    // stored as a double; that rounding is part of the drawn pixels.
    const double dx = static_cast<double>(Real(x) - Real(c));
    const double u = static_cast<double>(p.CosPeriastron * dx - p.SinPeriastron * y);
    const double v = static_cast<double>(p.SinPeriastron * dx + p.CosPeriastron * y);
    const double w = static_cast<double>(p.CosInclination * v);
    SkyPoint sky;
    sky.X = static_cast<double>((p.CosNode * u - p.SinNode * w) + c);
    sky.Y = static_cast<double>(p.SinNode * u + p.CosNode * w);
    return sky;
}

SkyPoint ProjectOrbitPoint(const OrbitState& state, double x, double y) {
    return ProjectOrbitPoint(MakeOrbitProjection(state), x, y);
}

std::int32_t ComputeOriginX(const OrbitState& state) {
    using Real = long double;
    return RoundToInt(Real(FocusX) - (PixelsPerUnit * Real(state.SemiMajorAxis)) *
                                         Real(state.Eccentricity));
}

PixelPoint MapToPixel(const OrbitState& state, SkyPoint point) {
    // The two roundings, of 60 c here and of 542 - 60 c in OriginX, add up to
    // 542 even at exact halves because ties go to the even neighbour: the
    // focus always lands on (542, 493).
    PixelPoint pixel;
    pixel.Y = CheckedAdd(RoundToInt(PixelsPerUnit * point.Y), state.OriginY);
    pixel.X = CheckedAdd(RoundToInt(PixelsPerUnit * point.X), state.OriginX);
    return pixel;
}

PixelPoint PixelOf(const OrbitProjection& projection, const OrbitState& state, double x,
                   double y) {
    return MapToPixel(state, ProjectOrbitPoint(projection, x, y));
}

}  // namespace stern
