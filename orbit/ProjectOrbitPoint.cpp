#include "ProjectOrbitPoint.h"

#include <cmath>

#include "CheckedInteger.h"
#include "Constants.h"

namespace stern {

double FocalDistance(const OrbitState& state) {
    using Real = long double;
    return static_cast<double>(Real(state.SemiMajorAxis) * Real(state.Eccentricity));
}

OrbitProjection MakeOrbitProjection(const OrbitState& state) {
    using Real = long double;
    OrbitProjection p;
    p.FocalDistance = FocalDistance(state);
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
    // Formed from the stored c, the same double the projection adds back, so
    // that 60 c is exact in extended precision and RoundToInt(542 - 60 c) +
    // RoundToInt(60 c) is 542 at every c. Forming (60 a) e afresh instead
    // differs from 60 c in the last bits; where 60 a e is a half in exact
    // arithmetic (e = 0.74, a = 1.25 gives 55.5) the two then round the same
    // way and the ellipse's focus lands one pixel beside the black hole.
    return RoundToInt(Real(FocusX) - PixelsPerUnit * Real(FocalDistance(state)));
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
