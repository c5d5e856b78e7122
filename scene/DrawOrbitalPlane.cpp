#include "scene/DrawOrbitalPlane.h"

#include "orbit/CheckedInteger.h"
#include "orbit/Constants.h"

namespace stern {

namespace {

// Fixed pixels of the outline; none depends on the size of the drawing area.
constexpr std::int32_t LeftSide = 130;  // trapezoid sides before the perspective shift
constexpr std::int32_t RightSide = 783;
constexpr long double HalfDepth = 600.0L;  // half-depth of an untilted plane
constexpr double NodeLineLeft = 115.0;
constexpr double NodeLineRight = 795.0;

PixelPoint RotateToPixel(const OrbitProjection& projection, double x, double y) {
    const RotatedPoint turned = RotateAboutFocus(projection, x, y);
    return {RoundToInt(turned.X), RoundToInt(turned.Y)};
}

}  // namespace

RotatedPoint RotateAboutFocus(const OrbitProjection& p, double x, double y) {
    using Real = long double;
    const Real dx = Real(x) - Real(FocusX);
    const Real dy = Real(y) - Real(FocusY);
    const Real cosNode = p.CosNode.Value, sinNode = p.SinNode.Value;
    return {static_cast<double>(cosNode * dx - sinNode * dy + Real(FocusX)),
            static_cast<double>(sinNode * dx + cosNode * dy + Real(FocusY))};
}

OrbitalPlaneOutline ComputeOrbitalPlaneOutline(const OrbitState& state,
                                               const OrbitProjection& projection) {
    using Real = long double;
    // Perspective shift in whole degrees, the inclination folded into 0..90.
    const Real i = state.Inclination;
    const std::int32_t shift =
        i > HalfPi ? RoundToInt((Pi - i) * 180.0L / Pi) : RoundToInt(i * 180.0L / Pi);
    const std::int32_t x1 = CheckedSubtract(LeftSide, shift);
    const std::int32_t x2 = CheckedAdd(LeftSide, shift);
    const std::int32_t x3 = CheckedSubtract(RightSide, shift);
    const std::int32_t x4 = CheckedAdd(RightSide, shift);

    // The long edge lies on the near side: below the focus row for i < 90 deg.
    const std::int32_t nearY = RoundToInt(projection.CosInclination.Value * HalfDepth + FocusY);
    const std::int32_t farY = RoundToInt(FocusY - projection.CosInclination.Value * HalfDepth);

    OrbitalPlaneOutline outline;
    outline.Corners[0] = RotateToPixel(projection, x1, nearY);
    outline.Corners[1] = RotateToPixel(projection, x2, farY);
    outline.Corners[2] = RotateToPixel(projection, x3, farY);
    outline.Corners[3] = RotateToPixel(projection, x4, nearY);
    outline.NodeLineStart = RotateToPixel(projection, NodeLineLeft, FocusY);
    outline.NodeLineEnd = RotateToPixel(projection, NodeLineRight, FocusY);
    return outline;
}

void DrawOrbitalPlane(OffscreenImage& image, const OrbitState& state,
                      const OrbitProjection& projection) {
    image.Pen.Color = Black;
    const OrbitalPlaneOutline outline = ComputeOrbitalPlaneOutline(state, projection);
    const PixelPoint* corners = outline.Corners;
    image.MoveTo(corners[0].X, corners[0].Y);
    for (int k = 1; k <= 4; ++k) image.LineTo(corners[k % 4].X, corners[k % 4].Y);
    image.MoveTo(outline.NodeLineStart.X, outline.NodeLineStart.Y);
    image.LineTo(outline.NodeLineEnd.X, outline.NodeLineEnd.Y);
    // Leaves the pen where the orbit polyline starts.
    image.MoveTo(state.CentreX, state.CentreY);
}

void DrawOrbitalPlane(OffscreenImage& image, const OrbitState& state) {
    DrawOrbitalPlane(image, state, MakeOrbitProjection(state));
}

}  // namespace stern
