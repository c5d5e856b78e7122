#pragma once
// From a point of the ellipse in its own plane to the sky and to pixels.

#include <cstdint>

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
SkyPoint ProjectOrbitPoint(const OrbitProjection& projection, double x, double y);
SkyPoint ProjectOrbitPoint(const OrbitState& state, double x, double y);

// OriginX = RoundToInt(542 - 60 c): the pixel x of the ellipse's middle
// before the turn, chosen so that the focus lands on (542, 493).
std::int32_t ComputeOriginX(const OrbitState& state);
inline constexpr std::int32_t OriginYOfFocusRow = 493;

// px = RoundToInt(60 X) + OriginX, py = RoundToInt(60 Y) + OriginY, the y
// coordinate first. Raises RangeCheckError or IntegerOverflowError.
PixelPoint MapToPixel(const OrbitState& state, SkyPoint point);

// ProjectOrbitPoint followed by MapToPixel.
PixelPoint PixelOf(const OrbitProjection& projection, const OrbitState& state, double x,
                   double y);

}  // namespace stern
