#pragma once
// From a point of the ellipse in its own plane to the sky and to pixels.
// The per-point routines are inline: they run for every vertex of a redraw.

#include <cmath>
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

// RoundToInt(60 v): 60 v taken exactly, as it is in the extended formats
// (53 + 6 bits), rounded half to even, range-checked. Done in double
// arithmetic with the product's rounding error carried along, because the
// web build's long double is emulated in software and this runs twice for
// every vertex of every redraw.
inline std::int32_t RoundToPixels(double v) {
    static_assert(PixelsPerUnit == 60.0L, "60 v is split as 64 v - 4 v");
    // 64 v and 4 v are exact; hi is the double nearest to 60 v and lo the
    // exact rest (Fast2Sum, |64 v| >= |4 v|).
    const double large = 64.0 * v;
    const double small = 4.0 * v;
    const double hi = large - small;
    const double lo = (large - hi) - small;
    // The exact 60 v must round into the 32-bit range, as in RoundToInt.
    // Rounding to double keeps the order, so only a hi on a bound needs lo.
    constexpr double Lowest = -2147483648.5;
    constexpr double Highest = 2147483647.5;
    const bool inRange = (hi > Lowest || (hi == Lowest && lo >= 0.0)) &&
                         (hi < Highest || (hi == Highest && lo < 0.0));
    if (!inRange) throw RangeCheckError();
    // Halves to even on hi; where hi is a half but 60 v is not, lo says
    // which neighbour is nearer. hi - rounded is exact (Sterbenz).
    std::int64_t rounded = std::llrint(hi);
    const double fraction = hi - static_cast<double>(rounded);
    if (fraction == 0.5 && lo > 0.0) ++rounded;
    if (fraction == -0.5 && lo < 0.0) --rounded;
    return static_cast<std::int32_t>(rounded);
}

// px = RoundToInt(60 X) + OriginX, py = RoundToInt(60 Y) + OriginY, the y
// coordinate first. Raises RangeCheckError or IntegerOverflowError.
inline PixelPoint MapToPixel(const OrbitState& state, SkyPoint point) {
    // The two roundings, of 60 c here and of 542 - 60 c in OriginX, add up to
    // 542 even at exact halves because ties go to the even neighbour: the
    // focus always lands on (542, 493).
    PixelPoint pixel;
    pixel.Y = CheckedAdd(RoundToPixels(point.Y), state.OriginY);
    pixel.X = CheckedAdd(RoundToPixels(point.X), state.OriginX);
    return pixel;
}

// ProjectOrbitPoint followed by MapToPixel.
inline PixelPoint PixelOf(const OrbitProjection& projection, const OrbitState& state, double x,
                          double y) {
    return MapToPixel(state, ProjectOrbitPoint(projection, x, y));
}

}  // namespace stern
