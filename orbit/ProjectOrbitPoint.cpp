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
    p.CosPeriastron = MakeExtendedConstant(std::cos(Real(state.PeriastronAngle)));
    p.SinPeriastron = MakeExtendedConstant(std::sin(Real(state.PeriastronAngle)));
    p.CosInclination = MakeExtendedConstant(std::cos(Real(state.Inclination)));
    p.CosNode = MakeExtendedConstant(std::cos(Real(state.NodeAngle)));
    p.SinNode = MakeExtendedConstant(std::sin(Real(state.NodeAngle)));
    return p;
}

SkyPoint ProjectOrbitPoint(const OrbitState& state, double x, double y) {
    return ProjectOrbitPoint(MakeOrbitProjection(state), x, y);
}

void SetPixelOrigin(OrbitState& state) {
    using Real = long double;
    // Formed from the stored c, the same double the projection adds back, so
    // that 60 c is exact in extended precision and RoundToInt(542 - 60 c) +
    // RoundToInt(60 c) is 542 at every c. Forming (60 a) e afresh instead
    // differs from 60 c in the last bits; where 60 a e is a half in exact
    // arithmetic (e = 0.74, a = 1.25 gives 55.5) the two then round the same
    // way and the ellipse's focus lands one pixel beside the black hole.
    state.OriginX = RoundToInt(Real(FocusX) - PixelsPerUnit * Real(FocalDistance(state)));
    state.OriginY = FocusY;
}

}  // namespace stern
