/*
 * Tests the orbital plane's outline and its drawing. The first two tests build a state with
 * StateWith and pass it, with MakeOrbitProjection of that same state, to
 * ComputeOrbitalPlaneOutline. They check the four corners for fixed cases, and that the line of
 * nodes passes through the focus at many node angles. The last test draws the outline into a
 * sentinel-filled image and checks chosen pixels and the final pen position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "orbit/ComputeParameters.h"
#include "scene/DrawOrbitalPlane.h"

namespace stern {
namespace {

using testing::Sentinel;

// Only inclination and node vary; the case names show they are in tenths of a degree, so 550 is 55
// degrees.
OrbitState StateWith(std::int32_t inclination, std::int32_t node) {
    OrbitState state;
    ComputeParameters({591, 270, 0, inclination, node}, state, ",");
    return state;
}

// Corners are compared in order, and a failure reports them as P1 to P4.
struct OutlineCase {
    const char* name;
    std::int32_t inclination, node;
    PixelPoint corners[4];
};

TEST(OrbitalPlaneOutline, CornersForTypicalInclinations) {
    const OutlineCase cases[] = {
        {"start, 55 deg", 550, 0, {{75, 837}, {185, 149}, {728, 149}, {838, 837}}},
        {"edge-on, 90 deg", 900, 0, {{40, 493}, {220, 493}, {693, 493}, {873, 493}}},
        {"face-on, 0 deg", 0, 0, {{130, 1093}, {130, -107}, {783, -107}, {783, 1093}}},
        {"face-on from behind, 180 deg",
         1800,
         0,
         {{130, -107}, {130, 1093}, {783, 1093}, {783, -107}}},
        {"133.9 deg folds to a shift of 46",
         1339,
         0,
         {{84, 77}, {176, 909}, {737, 909}, {829, 77}}},
        {"half a turn about the focus",
         550,
         1800,
         {{1009, 149}, {899, 837}, {356, 837}, {246, 149}}},
    };
    for (const OutlineCase& c : cases) {
        const OrbitState state = StateWith(c.inclination, c.node);
        const OrbitalPlaneOutline outline =
            ComputeOrbitalPlaneOutline(state, MakeOrbitProjection(state));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(outline.Corners[k], c.corners[k]) << c.name << " P" << k + 1;
    }
}

TEST(OrbitalPlaneOutline, LineOfNodesPassesThroughTheFocusAtEveryNodeAngle) {
    // Steps of 75 from 0 to 3600 inclusive give 49 angles, covering a full turn and both of its
    // ends.
    for (std::int32_t node = 0; node <= 3600; node += 75) {
        const OrbitState state = StateWith(550, node);
        const OrbitalPlaneOutline outline =
            ComputeOrbitalPlaneOutline(state, MakeOrbitProjection(state));
        const PixelPoint a = outline.NodeLineStart, b = outline.NodeLineEnd;
        // Distance of the focus pixel from the line through the rounded ends.
        const double cross = double(b.X - a.X) * (493 - a.Y) - double(b.Y - a.Y) * (542 - a.X);
        // The cross product divided by the segment length is the focus's perpendicular distance;
        // one pixel of slack absorbs the rounding of the ends.
        EXPECT_LE(std::abs(cross) / std::hypot(b.X - a.X, b.Y - a.Y), 1.0) << node;
    }
}

TEST(DrawOrbitalPlane, DrawsTheStartOutlineAndLeavesThePenAtTheCentre) {
    OrbitState state = StateWith(550, 0);
    state.CentreX = 446;
    state.CentreY = 493;
    OffscreenImage image(800, 594, Sentinel);
    // The pen is set to Red while Black is expected, which shows the drawing picks its own colour.
    image.Pen.Color = Red;
    DrawOrbitalPlane(image, state);
    EXPECT_EQ(image.PenX(), 446);
    EXPECT_EQ(image.PenY(), 493);
    // Line of nodes from (115, 493) up to, not including, (795, 493).
    EXPECT_EQ(image.Pixel(114, 493), Sentinel);
    for (int x = 115; x < 795; ++x) ASSERT_EQ(image.Pixel(x, 493), Black) << x;
    // The end pixel stays untouched, so the line stops one pixel short of its end point.
    EXPECT_EQ(image.Pixel(795, 493), Sentinel);
    // The short far edge from (185, 149) to (728, 149), and the two slanted
    // sides entering from below the raster.
    EXPECT_EQ(image.Pixel(185, 149), Black);
    EXPECT_EQ(image.Pixel(727, 149), Black);
    EXPECT_EQ(image.Pixel(184, 149), Sentinel);
    EXPECT_EQ(image.Pixel(728, 150), Black) << "right side runs down from the far edge";
    EXPECT_EQ(image.Pixel(400, 150), Sentinel);
}

}  // namespace
}  // namespace stern
