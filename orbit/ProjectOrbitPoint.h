#pragma once
// From a point of the ellipse in its own plane to the sky and to pixels.
// The per-point routines are inline: they run for every vertex of a redraw.

#include <cmath>
#include <cstdint>

#include "CheckedInteger.h"
#include "Constants.h"
#include "ExtendedProducts.h"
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
    ExtendedConstant CosPeriastron = MakeExtendedConstant(1.0L);
    ExtendedConstant SinPeriastron = MakeExtendedConstant(0.0L);
    ExtendedConstant CosInclination = MakeExtendedConstant(1.0L);
    ExtendedConstant CosNode = MakeExtendedConstant(1.0L);
    ExtendedConstant SinNode = MakeExtendedConstant(0.0L);
};

// c = a * e, the distance from the ellipse's middle to its focus, evaluated
// in extended precision and stored as a double.
double FocalDistance(const OrbitState& state);

OrbitProjection MakeOrbitProjection(const OrbitState& state);

// Projects the point (x, y) of the ellipse, centred at its middle with the
// major axis along x, onto the sky.
inline SkyPoint ProjectOrbitPoint(const OrbitProjection& p, double x, double y) {
    const double c = p.FocalDistance;
    // Move the origin to the focus, turn by omega within the plane, tilt the
    // plane (its second axis foreshortened by cos i), then turn the whole
    // figure by Omega about the focus and move back by c. Each named step is
    // evaluated in extended precision and stored as a double; that rounding
    // is part of the drawn pixels. A difference k1 d1 - k2 d2 is taken as
    // k1 d1 + k2 (-d2), which rounds the same in every format.
    const double dx = RoundedDifference(x, c);
    const SplitDouble dxParts = Split(dx), yParts = Split(y);
    const double u = RoundedDot(p.CosPeriastron, dxParts, p.SinPeriastron, Negated(yParts));
    const double v = RoundedDot(p.SinPeriastron, dxParts, p.CosPeriastron, yParts);
    const double w = RoundedProduct(p.CosInclination, Split(v));
    const SplitDouble uParts = Split(u), wParts = Split(w);
    SkyPoint sky;
    sky.X = RoundedDotPlus(p.CosNode, uParts, p.SinNode, Negated(wParts), c);
    sky.Y = RoundedDot(p.SinNode, uParts, p.CosNode, wParts);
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
