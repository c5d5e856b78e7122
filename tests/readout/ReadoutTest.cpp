// The readout's values and text against an independent computation: the
// measured offsets mapped to pixels here, the redraw's vertices,
// and distances in extended precision.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "../scene/SceneFixture.h"
#include "SliderSets.h"
#include "orbit/ProjectOrbitPoint.h"
#include "readout/MeasuredTables.h"
#include "readout/Readout.h"
#include "scene/OrbitPolyline.h"
#include "scene/RedrawScene.h"

namespace stern {
namespace {

using testing::NamedSliders;
using Real = long double;

// The mean distance of the measured positions from the drawn orbit, in mas,
// computed the slow and plain way.
Real IndependentDeviationMas(const SliderPositions& positions) {
    const std::span<const AstrometricPoint, MeasuredPositionCount> rows = MeasuredAstrometry();
    const OrbitState state = testing::StateAt(positions);
    std::vector<PixelPoint> vertices;
    ForEachOrbitVertex(MakeOrbitProjection(state), state,
                       [&](PixelPoint v) { vertices.push_back(v); });
    Real sum = 0.0L;
    for (const AstrometricPoint& row : rows) {
        // 60 pixels are 23.6 mas; East to the left, North up, the black hole on (542, 493).
        const Real px = 542.0L - row.RaMas * 60.0L / 23.6L;
        const Real py = 493.0L - row.DecMas * 60.0L / 23.6L;
        Real best = INFINITY;
        for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
            const Real ax = vertices[k].X, ay = vertices[k].Y;
            const Real bx = vertices[k + 1].X, by = vertices[k + 1].Y;
            const Real length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
            Real s = length2 == 0 ? 0 : ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / length2;
            s = std::fmin(1.0L, std::fmax(0.0L, s));
            best =
                std::fmin(best, std::hypot(px - (ax + s * (bx - ax)), py - (ay + s * (by - ay))));
        }
        sum += best;
    }
    return sum / Real(rows.size()) * 23.6L / 60.0L;
}

class ReadoutAtSliderSets : public ::testing::TestWithParam<NamedSliders> {};

TEST_P(ReadoutAtSliderSets, DeviationEqualsTheIndependentComputation) {
    Readout readout;
    const ReadoutValues& values = readout.Update(testing::StateAt(GetParam().Positions), ",");
    EXPECT_NEAR(values.DeviationMas,
                static_cast<double>(IndependentDeviationMas(GetParam().Positions)), 0.01);
    RecordProperty("deviation_mas", std::to_string(values.DeviationMas));
}

TEST_P(ReadoutAtSliderSets, ShowsNumbersWithoutExponentOrNan) {
    Readout readout;
    readout.Update(testing::StateAt(GetParam().Positions), ",");
    for (const char* bad : {"nan", "NAN", "inf", "INF", "e+", "E"}) {
        EXPECT_EQ(readout.Text().find(bad), std::string::npos) << readout.Text();
    }
    EXPECT_TRUE(std::isfinite(readout.Values().DeviationMas));
    EXPECT_GT(readout.Values().MassSolar, 0.0);
}

INSTANTIATE_TEST_SUITE_P(EdgeSliderSets, ReadoutAtSliderSets,
                         ::testing::ValuesIn(testing::EdgeSliderSets()),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(Readout, UsesOnlyTheElementsNotTheAnchorsOfTheState) {
    // The pixel anchors are set afresh, so a state straight from the
    // sliders and one after a redraw give the same readout.
    OrbitState fresh;
    ComputeParameters(SolutionPositions, fresh, ",");
    Readout readout;
    const ReadoutValues fromFresh = readout.Update(fresh, ",");
    EXPECT_EQ(readout.Update(testing::StateAt(SolutionPositions), ","), fromFresh);
}

struct TextCase {
    const char* Name;
    SliderPositions Positions;
    const char* Separator;
    const char* Expected;
};

TEST(Readout, TextsAtTheTipAndTheStartUnderBothSeparators) {
    const TextCase cases[] = {
        {"tip, German", SolutionPositions, ",",
         "Abweichung von den Messungen:\n3,0 mas\nMasse des Schwarzen Lochs:\n4,2 Mio. "
         "Sonnenmassen"},
        {"tip, English", SolutionPositions, ".",
         "Abweichung von den Messungen:\n3.0 mas\nMasse des Schwarzen Lochs:\n4.2 Mio. "
         "Sonnenmassen"},
        {"start, German", SliderPositions{}, ",",
         "Abweichung von den Messungen:\n98 mas\nMasse des Schwarzen Lochs:\n0,56 Mio. "
         "Sonnenmassen"},
        {"start, English", SliderPositions{}, ".",
         "Abweichung von den Messungen:\n98 mas\nMasse des Schwarzen Lochs:\n0.56 Mio. "
         "Sonnenmassen"},
    };
    Readout readout;
    for (const TextCase& c : cases) {
        readout.Update(testing::StateAt(c.Positions), c.Separator);
        EXPECT_EQ(readout.Text(), c.Expected) << c.Name;
    }
}

TEST(Readout, TipIsCloseToButNotAtTheLeastDeviation) {
    // e = 0,880 or a at 530 already fit the measurements slightly better.
    Readout readout;
    const double tip = readout.Update(testing::StateAt(SolutionPositions), ",").DeviationMas;
    for (const SliderPositions better :
         {SliderPositions{880, 528, 663, 1339, 3180}, SliderPositions{884, 530, 663, 1339, 3180}}) {
        EXPECT_LT(readout.Update(testing::StateAt(better), ",").DeviationMas, tip);
    }
    EXPECT_LT(tip, 4.0);  // the goal the teachers' notes suggest
}

TEST(ReadoutShown, OnlyWhileTheModelAndTheMeasuredOrbitAreBothShown) {
    EXPECT_TRUE(ReadoutShown({true, true}));
    EXPECT_FALSE(ReadoutShown({true, false}));
    EXPECT_FALSE(ReadoutShown({false, true}));
    EXPECT_FALSE(ReadoutShown({false, false}));
}

}  // namespace
}  // namespace stern

namespace stern {
namespace {

// Measured against the line the redraw kept, the readout gives the values
// and the text of the readout that traces the line itself: at the edges of
// the slider space and at seeded random positions.
TEST(Readout, MeasuresAgainstTheRedrawsLineAsAgainstItsOwnTrace) {
    std::vector<SliderPositions> positions;
    for (const NamedSliders& set : testing::EdgeSliderSets()) positions.push_back(set.Positions);
    std::mt19937 generator(20261217);
    for (int n = 0; n < 200; ++n) positions.push_back(testing::RandomSliders(generator));
    testing::SceneFixture scene;
    scene.Window.Switches = {true, true};
    Readout traced, drawn;
    OrbitPolylinePoints line;
    for (const SliderPositions& p : positions) {
        scene.Window.Sliders = p;
        RedrawScene(scene.Context, &line);
        const ReadoutValues own = traced.Update(scene.State, ",");
        const ReadoutValues kept = drawn.Update(scene.State, line, ",", {});
        ASSERT_EQ(kept.DeviationMas, own.DeviationMas) << p.Eccentricity << " " << p.Inclination;
        ASSERT_EQ(kept.MassSolar, own.MassSolar);
        ASSERT_EQ(drawn.Text(), traced.Text());
    }
}

}  // namespace
}  // namespace stern
