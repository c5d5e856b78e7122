#pragma once
// The perspective outline of the orbital plane and the line of nodes.

#include "orbit/OrbitState.h"
#include "orbit/ProjectOrbitPoint.h"
#include "scene/OffscreenImage.h"

namespace stern {

struct RotatedPoint {
    double X = 0.0;
    double Y = 0.0;
};

// Turns (x, y) by the node angle about the focus pixel (542, 493).
RotatedPoint RotateAboutFocus(const OrbitProjection& projection, double x, double y);

// The six corners in pixels: the trapezoid P1..P4 (P1-P4 the long, near
// edge) and the ends P5, P6 of the line of nodes, each turned about the focus.
struct OrbitalPlaneOutline {
    PixelPoint Corners[4];
    PixelPoint NodeLineStart;
    PixelPoint NodeLineEnd;
};

OrbitalPlaneOutline ComputeOrbitalPlaneOutline(const OrbitState& state,
                                               const OrbitProjection& projection);

// Draws the trapezoid of the tilted plane and the line of nodes in black,
// turned by the node angle about the focus, and leaves the pen at the ellipse
// centre (CentreX, CentreY), where the orbit polyline continues.
void DrawOrbitalPlane(OffscreenImage& image, const OrbitState& state,
                      const OrbitProjection& projection);
void DrawOrbitalPlane(OffscreenImage& image, const OrbitState& state);

}  // namespace stern
