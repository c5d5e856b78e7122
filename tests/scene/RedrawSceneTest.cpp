/*
 * Runs RedrawScene on SceneFixture's fake window and pictures and checks what comes out: the value
 * texts, the pixel origin and centre, chosen pixels of the start scene, and the orbit polyline's
 * vertices. Other tests check the backgrounds for each switch setting, that repeated redraws are
 * identical, and that extreme sliders still draw. The last test checks that a failing check throws
 * before the image is copied to the window. Each case builds a fresh fixture, except where a
 * second redraw of the same scene is the point.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "SceneFixture.h"
#include "orbit/CheckErrors.h"
#include "scene/OrbitPolyline.h"
#include "scene/RedrawScene.h"

namespace stern {
namespace {

using testing::Cyan;
using testing::SceneFixture;
using testing::Sentinel;

// The value texts use the fake window's "," separator, and the start scene is copied to the window
// exactly once.
TEST(RedrawScene, StartScene) {
    SceneFixture scene;
    RedrawScene(scene.Context);
    ASSERT_EQ(scene.Window.Copies, 1);
    EXPECT_EQ(scene.Window.Texts, (ValueTexts{"0,591", "0,06372", "0", "55", "-90"}));
    // In the start scene the pixel origin and the ellipse's centre are the same point.
    EXPECT_EQ(scene.State.OriginX, 446);
    EXPECT_EQ(scene.State.OriginY, 493);
    EXPECT_EQ(scene.State.CentreX, 446);
    EXPECT_EQ(scene.State.CentreY, 493);

    struct Expected {
        const char* what;
        std::int32_t x, y;
        Colour colour;
    };
    const Expected pixels[] = {
        {"background", 10, 10, White},
        {"below the observed picture's rows", 10, 590, White},
        {"apastron", 284, 493, Black},
        {"left of the apastron, on the line of nodes", 283, 493, Black},
        {"periastron", 608, 493, Black},
        // The lines drawn after the markers pass over their middle row.
        {"black hole, under the line of nodes", 542, 493, Black},
        {"black hole square", 543, 494, Red},
        {"black hole upper arm", 542, 491, Red},
        {"black hole lower arm", 542, 495, Red},
        {"black hole's diagonal gap", 544, 495, White},
        {"centre", 446, 493, Black},
        {"centre arm", 446, 495, Black},
        {"centre's diagonal gap", 444, 495, White},
        {"line of nodes starts", 115, 493, Black},
        {"left of the line of nodes", 114, 493, White},
        {"line of nodes ends before", 794, 493, Black},
        {"line of nodes end point", 795, 493, White},
        {"far edge of the plane", 185, 149, Black},
        {"far edge of the plane, right end", 727, 149, Black},
        {"above the far edge", 400, 148, White},
        {"orbit top at the minor axis", 446, 493 - 75, Black},
        {"orbit bottom at the minor axis", 446, 493 + 75, Black},
        {"inside the ellipse", 446, 470, White},
    };
    // Each probe is read from the offscreen image and from the window's copy, so the copy has to
    // match the image.
    for (const Expected& p : pixels) {
        EXPECT_EQ(scene.Image.Pixel(p.x, p.y), p.colour) << p.what;
        EXPECT_EQ(scene.ShownPixel(p.x, p.y), p.colour) << p.what << " (shown)";
    }
}

// The messages tie index k to t = k * 0.005: 628 gives 3.14 and the last index, 1256, gives 6.280.
// The polyline starts and ends on the periastron's pixel.
TEST(OrbitPolyline, StartSceneVertices) {
    SceneFixture scene;
    RedrawScene(scene.Context);
    std::vector<PixelPoint> vertices;
    ForEachOrbitVertex(MakeOrbitProjection(scene.State), scene.State,
                       [&](PixelPoint p) { vertices.push_back(p); });
    ASSERT_EQ(vertices.size(), 1257u);
    EXPECT_EQ(vertices.front(), (PixelPoint{608, 493})) << "t = 0 is the periastron";
    EXPECT_EQ(vertices[628], (PixelPoint{284, 493})) << "t = 3.14 is next to the apastron";
    EXPECT_EQ(vertices.back(), (PixelPoint{608, 493})) << "t = 6.280 falls short of closing";
    // Every vertex pixel ends up black, so no later drawing covers the orbit.
    for (const PixelPoint& v : vertices) EXPECT_EQ(scene.Image.Pixel(v.X, v.Y), Black);
    // 60 b = 130.7, foreshortened by cos 55 deg to 75.0: the vertex at
    // t = pi/2 (k = 314) is the lowest point of the ellipse.
    EXPECT_EQ(vertices[314], (PixelPoint{446, 493 + 75}));
}

TEST(RedrawScene, BackgroundsFollowTheSwitches) {
    struct Case {
        const char* name;
        DisplaySwitches switches;
        Colour top, bottom;
    };
    // Row 10 lies inside the 570-row observed picture and row 590 lies below it. With the model
    // off and the observed picture on, row 590 keeps the fixture's Sentinel, because nothing
    // clears it.
    const Case cases[] = {
        {"model on", {true, false}, White, White},
        {"model and observed on", {true, true}, Cyan, White},
        // With the model off the redraw neither clears nor draws the blank
        // picture: the model lands on what was there.
        {"model off", {false, false}, White, White},
        {"model off, observed on", {false, true}, Cyan, Sentinel},
    };
    for (const Case& c : cases) {
        SceneFixture scene;
        scene.Window.Switches = c.switches;
        RedrawScene(scene.Context);
        EXPECT_EQ(scene.ShownPixel(10, 10), c.top) << c.name;
        EXPECT_EQ(scene.ShownPixel(10, 590), c.bottom) << c.name;
        // The red black-hole marker at (542, 491) is drawn with every switch setting.
        EXPECT_EQ(scene.ShownPixel(542, 491), Red) << c.name << ": the model is drawn";
    }
}

// A circle's centre is its focus, so CentreX moves from 446 to the black hole's column, 542, and
// the red marker lies over the centre mark.
TEST(RedrawScene, CircleShowsTheRedMarkerOverTheCentre) {
    SceneFixture scene;
    scene.Window.Sliders.Eccentricity = 0;
    RedrawScene(scene.Context);
    EXPECT_EQ(scene.State.CentreX, 542);
    EXPECT_EQ(scene.ShownPixel(541, 492), Red);
    EXPECT_EQ(scene.ShownPixel(542, 491), Red);
}

// Redrawing the same sliders and switches must give the same shown pixels, so no state carries
// over from one redraw to the next.
TEST(RedrawScene, TwoRedrawsGiveIdenticalPixels) {
    SceneFixture scene;
    scene.Window.Sliders = SolutionPositions;
    scene.Window.Switches = {true, true};
    RedrawScene(scene.Context);
    const std::vector<Colour> first = scene.Window.Shown;
    RedrawScene(scene.Context);
    EXPECT_EQ(scene.Window.Shown, first);
}

// Each set puts sliders at range ends. The red marker at (542, 491) must still be drawn.
TEST(RedrawScene, ExtremeSlidersDrawWithoutError) {
    for (const SliderPositions& p :
         {SliderPositions{1000, 700, 3600, 1800, 3600}, SliderPositions{0, 10, 0, 0, 0},
          SliderPositions{1000, 700, 0, 900, 1800}}) {
        SceneFixture scene;
        scene.Window.Sliders = p;
        EXPECT_NO_THROW(RedrawScene(scene.Context));
        EXPECT_EQ(scene.ShownPixel(542, 491), Red);
    }
}

struct FailureCase {
    const char* name;
    SliderPositions positions;
    bool overflow;  // otherwise a range error
};

// A good scene is copied first. Then each failing slider set must throw its error type while
// Copies stays at 1 and Shown stays unchanged, so the check fails before the copy.
TEST(RedrawScene, FailingCheckStopsBeforeTheCopy) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const FailureCase cases[] = {
        {"huge axis: the apastron's pixel sum overflows", {1000, Max, 0, 550, 0}, true},
        {"eccentricity far beyond 1: OriginX out of range", {Max, 270, 0, 550, 0}, false},
        {"eccentricity just beyond 1: no real minor axis", {1001, 270, 0, 550, 0}, false},
        {"negated node position overflows", {591, 270, 0, 550, Min}, true},
        {"periastron position overflows", {591, 270, Min, 550, 0}, true},
    };
    for (const FailureCase& c : cases) {
        SceneFixture scene;
        RedrawScene(scene.Context);  // a good scene is on show
        const std::vector<Colour> before = scene.Window.Shown;
        scene.Window.Sliders = c.positions;
        if (c.overflow) {
            EXPECT_THROW(RedrawScene(scene.Context), IntegerOverflowError) << c.name;
        } else {
            EXPECT_THROW(RedrawScene(scene.Context), RangeCheckError) << c.name;
        }
        EXPECT_EQ(scene.Window.Copies, 1) << c.name;
        EXPECT_EQ(scene.Window.Shown, before) << c.name;
    }
}

}  // namespace
}  // namespace stern
