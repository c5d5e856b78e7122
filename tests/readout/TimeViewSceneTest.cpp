// The time view's drawing: the first view's scene with only the overlay's
// colours added, lines as long as the readout says, the nearest measurement
// and no allocation per redraw.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "../scene/SceneFixture.h"
#include "../support/HeapCount.h"
#include "readout/Readout.h"
#include "readout/TimeViewScene.h"
#include "scene/RedrawScene.h"

namespace stern {
namespace {

using testing::SceneFixture;

struct TimeViewFixture {
    SceneFixture First;   // drawn by the first view's RedrawScene
    SceneFixture Second;  // by the time view
    OffscreenImage Chart{velocity_chart::Width, velocity_chart::Height};
    TimeViewScene View;

    explicit TimeViewFixture(const SliderPositions& shape) {
        for (SceneFixture* scene : {&First, &Second}) {
            scene->Window.Sliders = shape;
            scene->Window.Switches = TimeSkySwitches;
        }
    }
};

// Whatever Form1's two switches say, the sky shows the measured orbit the
// lines start from and the model they end on: the first view's scene with
// both switched on, the overlay's colours added, and one copy to the
// drawing area, never one without the overlay; and again the same.
TEST(TimeViewScene, AddsOnlyTheOverlayToTheFirstViewsSceneWithBothSwitchesOn) {
    for (const DisplaySwitches form1 :
         {DisplaySwitches{true, true}, DisplaySwitches{true, false}, DisplaySwitches{false, true},
          DisplaySwitches{false, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "model " << form1.ShowModel << ", observed " << form1.ShowObserved);
        TimeViewFixture f(SolutionPositions);
        f.Second.Window.Switches = form1;
        RedrawScene(f.First.Context);
        f.View.Redraw(f.Second.Context, ComputeTiming(TimingTipPositions), 2002.3, f.Chart);
        const std::set<Colour> overlay = {timing_overlay::DatedLine, timing_overlay::YearMark,
                                          timing_overlay::Now};
        int added = 0;
        for (int y = 0; y < 594; ++y) {
            for (int x = 0; x < 800; ++x) {
                const Colour first = f.First.ShownPixel(x, y), second = f.Second.ShownPixel(x, y);
                if (first == second) continue;
                ++added;
                ASSERT_TRUE(overlay.count(second)) << x << ", " << y;
            }
        }
        EXPECT_GT(added, 100);
        EXPECT_EQ(f.Second.Window.Copies, 1);
        // The same again draws the same, the scene's lines in their own colour.
        const std::vector<Colour> once = f.Second.Window.Shown;
        f.View.Redraw(f.Second.Context, ComputeTiming(TimingTipPositions), 2002.3, f.Chart);
        EXPECT_EQ(f.Second.Window.Shown, once);
    }
}

// At the tip the lines are a few mas long, and their pixels add up to about
// the readout's mean distance per measurement.
TEST(TimeViewScene, DatedLinesAreAsLongAsTheReadoutsDeviation) {
    TimeViewFixture f(SolutionPositions);
    f.View.Redraw(f.Second.Context, ComputeTiming(TimingTipPositions), 2002.3, f.Chart);
    int linePixels = 0;
    for (int y = 0; y < 594; ++y)
        for (int x = 0; x < 800; ++x)
            if (f.Second.ShownPixel(x, y) == timing_overlay::DatedLine) ++linePixels;
    // Of the tip's shape, which the sliders give, not of the state before.
    EXPECT_LT(f.View.Readout().Values().TimingDeviationMas, 6.0);
    const double meanPixels = f.View.Readout().Values().TimingDeviationMas * 60.0 / 23.6;
    // A line of length d has about d pixels; short lines overlap little.
    EXPECT_GT(linePixels, 0.5 * meanPixels * MeasuredPositionCount);
    EXPECT_LT(linePixels, 1.5 * meanPixels * MeasuredPositionCount + MeasuredPositionCount);
}

TEST(NearestMeasurement, TheEpochNearestTheDate) {
    struct Case {
        double Year;
        double Epoch;
    } const cases[] = {{1990.0, 1992.224}, {1992.0, 1992.224}, {1993.3, 1994.314},
                       {2002.3, 2002.335}, {2009.7, 2009.606}, {2010.0, 2009.606}};
    for (const Case& c : cases) {
        EXPECT_EQ(MeasuredAstrometry()[NearestMeasurement(c.Year)].Epoch, c.Epoch) << c.Year;
    }
}

TEST(TimeViewScene, MarksTheNearestMeasurementAndDrawsTheChart) {
    TimeViewFixture f(SolutionPositions);
    f.View.Redraw(f.Second.Context, ComputeTiming(TimingTipPositions), 2005.5, f.Chart);
    EXPECT_EQ(f.View.NearestMeasurement(), NearestMeasurement(2005.5));
    EXPECT_EQ(f.Chart.Pixel(ChartX(2005.5), velocity_chart::PlotTop), velocity_chart::Cursor);
    int measuredPixels = 0, curvePixels = 0;
    for (int y = 0; y < f.Chart.Height(); ++y) {
        for (int x = 0; x < f.Chart.Width(); ++x) {
            measuredPixels += f.Chart.Pixel(x, y) == velocity_chart::Measured;
            curvePixels += f.Chart.Pixel(x, y) == velocity_chart::Curve;
        }
    }
    EXPECT_GT(measuredPixels, 36 * 13);
    EXPECT_GT(curvePixels, velocity_chart::Width / 2);
}

TEST(TimeViewScene, AllocatesNothingPerRedraw) {
    TimeViewFixture f(SolutionPositions);
    const OrbitTiming timing = ComputeTiming(TimingTipPositions);
    f.View.Redraw(f.Second.Context, timing, 2002.3, f.Chart);
    const long before = testing::HeapAllocations();
    f.View.Redraw(f.Second.Context, timing, 2003.0, f.Chart);
    f.Second.Window.Sliders.NodeAngle = 3000;
    f.View.Redraw(f.Second.Context, {16.5, 2001.0, 7000.0}, 2003.0, f.Chart);
    EXPECT_EQ(testing::HeapAllocations(), before);
}

}  // namespace
}  // namespace stern
