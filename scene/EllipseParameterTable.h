#pragma once
// The cosines and sines of the ellipse parameter t, which every redraw
// traces through the same sequence.

#include <array>

#include "orbit/Constants.h"
#include "orbit/ExtendedProducts.h"

namespace stern {

// Number of vertices: t = 0, 0.005, ..., 6.280.
inline constexpr int OrbitPolylineVertices = 1257;

// One step of the parameter: t itself and its cosine and sine, taken in
// extended precision.
struct EllipseParameter {
    double T = 0.0;
    ExtendedConstant Cos = MakeExtendedConstant(1.0L);
    ExtendedConstant Sin = MakeExtendedConstant(0.0L);
};

using EllipseParameterTable = std::array<EllipseParameter, OrbitPolylineVertices>;

// The parameter t accumulates in double precision, t = t + 0.005 stored
// back as a double after every step, and the polyline ends once t exceeds
// the extended 2 pi: the last entry is t = 6.280, about 0.0032 short of
// closing the ellipse. The sequence never depends on the sliders, so its
// 1257 cosines and sines are computed once, at the first call, and the same
// values are used by every redraw.
const EllipseParameterTable& EllipseParameters();

}  // namespace stern
