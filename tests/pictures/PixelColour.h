#pragma once
// Finding the painted colours again in antialiased pictures.

#include <QColor>
#include <cmath>

#include "assets/PictureColours.h"

namespace stern {

// How much of `colour` a pixel holds when it is `colour` painted over white
// with partial coverage: 0 for white, 1 for the pure colour, -1 if the pixel
// is not such a blend (another colour, or a blend with something else).
inline double CoverageOver(QRgb pixel, Rgb colour) {
    const double d[3] = {255.0 - colour.R, 255.0 - colour.G, 255.0 - colour.B};
    const double p[3] = {255.0 - qRed(pixel), 255.0 - qGreen(pixel), 255.0 - qBlue(pixel)};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double alpha = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / dd;
    double off = 0.0;
    for (int k = 0; k < 3; ++k) off += (p[k] - alpha * d[k]) * (p[k] - alpha * d[k]);
    return std::sqrt(off) <= 24.0 ? alpha : -1.0;
}

inline bool Shows(QRgb pixel, Rgb colour, double minimumCoverage) {
    return CoverageOver(pixel, colour) >= minimumCoverage;
}

}  // namespace stern
