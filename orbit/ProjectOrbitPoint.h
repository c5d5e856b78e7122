#pragma once
// From a point of the ellipse in its own plane to the sky and to pixels.
// The per-point routines are inline: they run for every vertex of a redraw.

#include <cstdint>

#include "CheckedInteger.h"
#include "Constants.h"
#include "OrbitState.h"

namespace stern {

// A point on the sky, in model units, x to the right and y down.
struct SkyPoint {
    double X = 0.0;
    double Y = 0.0;
};

struct PixelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// What the projection needs of the state, with the sines and cosines of the
// three angles taken once (in extended precision) instead of per point.
struct OrbitProjection {
    double FocalDistance = 0.0;  // c = a * e, stored as a double
    long double CosPeriastron = 1.0L, SinPeriastron = 0.0L;
    long double CosInclination = 1.0L;
    long double CosNode = 1.0L, SinNode = 0.0L;
};

// c = a * e, the distance from the ellipse's middle to its focus, evaluated
// in extended precision and stored as a double.
double FocalDistance(const OrbitState& state);

OrbitProjection MakeOrbitProjection(const OrbitState& state);

// Projects the point (x, y) of the ellipse, centred at its middle with the
// major axis along x, onto the sky.
inline SkyPoint ProjectOrbitPoint(const OrbitProjection& p, double x, double y) {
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

SkyPoint ProjectOrbitPoint(const OrbitState& state, double x, double y);

// Sets the pixel of the ellipse's reference point, which every mapped point
// is offset by: OriginX = RoundToInt(542 - 60 c), OriginY = 493, so that the
// focus lands on (542, 493).
void SetPixelOrigin(OrbitState& state);

// px = RoundToInt(60 X) + OriginX, py = RoundToInt(60 Y) + OriginY, the y
// coordinate first. Raises RangeCheckError or IntegerOverflowError.
inline PixelPoint MapToPixel(const OrbitState& state, SkyPoint point) {
    // The two roundings, of 60 c here and of 542 - 60 c in OriginX, add up to
    // 542 even at exact halves because ties go to the even neighbour: the
    // focus always lands on (542, 493).
    PixelPoint pixel;
    pixel.Y = CheckedAdd(RoundToInt(PixelsPerUnit * point.Y), state.OriginY);
    pixel.X = CheckedAdd(RoundToInt(PixelsPerUnit * point.X), state.OriginX);
    return pixel;
}

// ProjectOrbitPoint followed by MapToPixel.
inline PixelPoint PixelOf(const OrbitProjection& projection, const OrbitState& state, double x,
                          double y) {
    return MapToPixel(state, ProjectOrbitPoint(projection, x, y));
}

}  // namespace stern
