// The time view's drawing: the first view's scene with only the overlay's
// colours added, lines as long as the readout says, the nearest measurement,
// a step of the date that draws what a whole redraw draws, and no
// allocation per redraw.

#include <gtest/gtest.h>

#include <algorithm>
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
// both switched on, the overlay's colours added, and one copy a redraw to
// the drawing area, never one without the overlay. Drawn after another
// state, only S2 and its square of the new date are left of the moving
// marks, and the overlay's pen does not draw the next scene.
TEST(TimeViewScene, AddsOnlyTheOverlayToTheFirstViewsSceneWithBothSwitchesOn) {
    for (const DisplaySwitches form1 :
         {DisplaySwitches{true, true}, DisplaySwitches{true, false}, DisplaySwitches{false, true},
          DisplaySwitches{false, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "model " << form1.ShowModel << ", observed " << form1.ShowObserved);
        TimeViewFixture f(SolutionPositions);
        f.Second.Window.Switches = form1;
        RedrawScene(f.First.Context);
        f.View.Redraw(f.Second.Context, ComputeTiming({1700, 200100, 700}), 1999.0, f.Chart);
        f.View.Redraw(f.Second.Context, ComputeTiming(TimingTipPositions), 2002.3, f.Chart);
        const std::set<Colour> overlay = {timing_overlay::DatedLine, timing_overlay::YearMark,
                                          timing_overlay::Now};
        int added = 0, now = 0;
        for (int y = 0; y < 594; ++y) {
            for (int x = 0; x < 800; ++x) {
                const Colour first = f.First.ShownPixel(x, y), second = f.Second.ShownPixel(x, y);
                if (first == second) continue;
                ++added;
                now += second == timing_overlay::Now;
                ASSERT_TRUE(overlay.count(second)) << x << ", " << y;
            }
        }
        EXPECT_GT(added, 100);
        // S2's 13 pixels and the square's 32 at most.
        EXPECT_LE(now, 13 + 32);
        EXPECT_EQ(f.Second.Window.Copies, 2);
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

// A front-end's copy, as the page's canvas and the window's drawing area
// keep it: only the blocks the raster reports as written since its last
// copy are taken.
struct BlockCopies final : DrawingArea {
    std::vector<Colour> Kept;
    void ShowCopy(const OffscreenImage& image) override {
        const auto width = static_cast<std::size_t>(image.Width());
        Kept.resize(width * static_cast<std::size_t>(image.Height()));
        const auto block = std::size_t{1} << image.BlockShift();
        for (std::int32_t y = 0; y < image.Height(); ++y) {
            const std::uint64_t written = image.BlocksChangedSinceCopy(y);
            const std::size_t row = static_cast<std::size_t>(y) * width;
            for (std::size_t b = 0; b < 64 && b * block < width; ++b) {
                if (((written >> b) & 1u) == 0) continue;
                const std::size_t from = row + b * block,
                                  to = row + std::min(width, (b + 1) * block);
                std::copy(image.Data() + from, image.Data() + to,
                          Kept.begin() + std::ptrdiff_t(from));
            }
        }
    }
};

// A step of the date alone moves S2, the nearest measurement's square and
// the chart's cursor, and leaves the same pixels as a whole redraw at that
// date, in the raster and in a front-end's copy of the written blocks;
// also where S2 leaves the raster (the widest orbit) and in dates that go
// back.
TEST(TimeViewScene, AStepOfTheDateDrawsWhatAWholeRedrawDraws) {
    SliderPositions widest = SolutionPositions;
    widest.SemiMajorAxis = SliderPositions::SemiMajorAxisRange.Max;
    struct Case {
        const char* Name;
        SliderPositions Shape;
        TimingPositions Timing;
    } const cases[] = {{"the tip", SolutionPositions, TimingTipPositions},
                       {"the widest orbit, the shortest period", widest, {1000, 199800, 800}}};
    std::vector<double> years;
    for (double year = 1992.0; year <= 2010.0; year += 0.37) years.push_back(year);
    years.insert(years.end(), {2002.3, 1992.0, 2010.0, 2002.33});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const OrbitTiming timing = ComputeTiming(c.Timing);
        TimeViewFixture moving(c.Shape), whole(c.Shape);
        BlockCopies copies;
        SceneContext movingSky{moving.Second.State, moving.Second.Image, moving.Second.Pictures,
                               moving.Second.Window, copies};
        OffscreenImage chart{velocity_chart::Width, velocity_chart::Height};
        // The elements read first, as the view does when it opens.
        ReadParameters(moving.Second.Context);
        ReadParameters(whole.Second.Context);
        moving.View.UpdateReadout(moving.Second.State, timing);
        moving.View.RedrawSky(movingSky, timing, years.back());
        moving.View.RedrawChart(moving.Second.State, timing, years.back(), chart);
        bool leftTheRaster = false;
        for (const double year : years) {
            SCOPED_TRACE(year);
            moving.View.MoveSkyDate(movingSky, timing, year);
            moving.View.MoveChartDate(year, chart);
            whole.View.Redraw(whole.Second.Context, timing, year, whole.Chart);
            EXPECT_EQ(moving.View.NearestMeasurement(), whole.View.NearestMeasurement());
            ASSERT_EQ(copies.Kept, whole.Second.Window.Shown);
            const PictureView moved = chart.View(), drawn = whole.Chart.View();
            ASSERT_TRUE(
                std::equal(moved.Pixels, moved.Pixels + moved.Stride * moved.Height, drawn.Pixels));
            const PixelPoint now = MapToPixel(
                whole.Second.State,
                DatedSkyPoint(MakeOrbitProjection(whole.Second.State), whole.Second.State,
                              AnomalyAt(whole.Second.State, timing, year).Trig));
            leftTheRaster |= now.X < 2 || now.Y < 2 || now.X > 797 || now.Y > 591;
        }
        EXPECT_EQ(leftTheRaster, c.Shape == widest);
    }
}

TEST(TimeViewScene, AllocatesNothingPerRedraw) {
    TimeViewFixture f(SolutionPositions);
    const OrbitTiming timing = ComputeTiming(TimingTipPositions);
    f.View.Redraw(f.Second.Context, timing, 2002.3, f.Chart);
    const long before = testing::HeapAllocations();
    f.View.Redraw(f.Second.Context, timing, 2003.0, f.Chart);
    f.Second.Window.Sliders.NodeAngle = 3000;
    f.View.Redraw(f.Second.Context, {16.5, 2001.0, 7000.0}, 2003.0, f.Chart);
    f.View.MoveSkyDate(f.Second.Context, {16.5, 2001.0, 7000.0}, 2003.5);
    f.View.MoveChartDate(2003.5, f.Chart);
    EXPECT_EQ(testing::HeapAllocations(), before);
}

}  // namespace
}  // namespace stern
