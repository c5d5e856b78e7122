// Every corner of the slider space and many random positions draw without
// error, with the ellipse's focus on the black hole's pixel.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "SceneFixture.h"
#include "orbit/ProjectOrbitPoint.h"
#include "scene/RedrawScene.h"

namespace stern {
namespace {

// The ranges follow the order of SliderPositions' fields that FromArray fills.
constexpr SliderRange Ranges[5] = {
    SliderPositions::EccentricityRange,    SliderPositions::SemiMajorAxisRange,
    SliderPositions::PeriastronAngleRange, SliderPositions::InclinationRange,
    SliderPositions::NodeAngleRange,
};

SliderPositions FromArray(const std::int32_t (&p)[5]) { return {p[0], p[1], p[2], p[3], p[4]}; }

// The scene is reused, so each redraw also starts from the state of the previous one. A redraw
// must succeed and add one copy, and the focus must land on (542, 493), the black hole's pixel.
// The focus is the orbit point at FocalDistance and angle 0.
void ExpectDrawsWithFocusOnTheBlackHole(testing::SceneFixture& scene, const SliderPositions& p) {
    scene.Window.Sliders = p;
    const int copies = scene.Window.Copies;
    ASSERT_NO_THROW(RedrawScene(scene.Context))
        << p.Eccentricity << " " << p.SemiMajorAxis << " " << p.PeriastronAngle << " "
        << p.Inclination << " " << p.NodeAngle;
    ASSERT_EQ(scene.Window.Copies, copies + 1);
    const OrbitState& state = scene.State;
    const PixelPoint focus = PixelOf(MakeOrbitProjection(state), state, FocalDistance(state), 0.0);
    ASSERT_EQ(focus, (PixelPoint{542, 493}))
        << p.Eccentricity << " " << p.SemiMajorAxis << " " << p.PeriastronAngle << " "
        << p.Inclination << " " << p.NodeAngle;
}

TEST(SliderSweep, AllCornersOfTheSliderSpace) {
    testing::SceneFixture scene;
    for (int corner = 0; corner < 32; ++corner) {
        std::int32_t p[5];
        // Bit k of corner picks the Max of slider k and a clear bit picks its Min, so the 32
        // corners cover every combination of the five sliders.
        for (int k = 0; k < 5; ++k) p[k] = (corner >> k) & 1 ? Ranges[k].Max : Ranges[k].Min;
        ExpectDrawsWithFocusOnTheBlackHole(scene, FromArray(p));
    }
}

// 100000 positions in four shards of their own seeds, so that the test
// runner can spread them over the cores.
class RandomSliderSweep : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomSliderSweep, DrawsWithTheFocusOnTheBlackHole) {
    constexpr int Count = 25000;
    const std::uint32_t seed = GetParam();
    // The printed seed lets a failing shard be rerun with the same positions.
    std::printf("random slider positions: %d, generator seed %u\n", Count, seed);
    std::mt19937 generator(seed);
    testing::SceneFixture scene;
    scene.Window.Switches = {true, true};
    for (int n = 0; n < Count; ++n) {
        std::int32_t p[5];
        for (int k = 0; k < 5; ++k) {
            // Each slider is drawn uniformly over its whole range, ends included.
            p[k] = std::uniform_int_distribution<std::int32_t>(Ranges[k].Min,
                                                               Ranges[k].Max)(generator);
        }
        ExpectDrawsWithFocusOnTheBlackHole(scene, FromArray(p));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSliderSweep,
                         ::testing::Values(20261216u, 20261217u, 20261218u, 20261219u));

}  // namespace
}  // namespace stern
