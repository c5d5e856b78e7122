// The velocity chart's mapping, its curve and what each part of it draws,
// on charts with one or two measurements and curves simple enough to know
// by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../support/HeapCount.h"
#include "orbit/ComputeParameters.h"
#include "orbit/RadialVelocity.h"
#include "scene/VelocityChart.h"

namespace stern {
namespace {

namespace chart = velocity_chart;

// A level curve across the whole chart.
VelocityCurve LevelCurve(std::int32_t y) {
    VelocityCurve curve;
    curve.Points[0] = {-5, y};
    curve.Points[1] = {chart::Width + 5, y};
    curve.Count = 2;
    return curve;
}

TEST(VelocityChart, MapsDatesAndVelocitiesToPixels) {
    struct Case {
        double Value;
        std::int32_t Pixel;
    };
    // 40 pixels a year from 1992 at x = 0; 20 km/s a pixel from +1600 at
    // y = 10; halves to even (10.3125 years are 412.5 pixels).
    const Case years[] = {{1992.0, 0},    {2010.0, 720},  {2002.3, 412}, {2002.3125, 412},
                          {1992.0625, 2}, {1992.1875, 8}, {1991.0, -40}};
    for (const Case& c : years) EXPECT_EQ(ChartX(c.Value), c.Pixel) << c.Value;
    const Case velocities[] = {{1600.0, 10},  {-2000.0, 190},    {0.0, 90},   {10.0, 90},
                               {30.0, 88},    {-10.0, 90},       {-30.0, 92}, {1e9, -49910},
                               {-1e9, 50090}, {INFINITY, -49910}};
    for (const Case& c : velocities) EXPECT_EQ(ChartY(c.Value), c.Pixel) << c.Value;
    EXPECT_EQ(chart::Width, 721);
    EXPECT_EQ(chart::Height, 200);
}

OrbitState StateAt(const SliderPositions& positions) {
    OrbitState state;
    ComputeParameters(positions, state, ",");
    return state;
}

// A circle seen edge-on: the velocity swings by 2 pi a / P either way; seen
// face-on it stays zero.
TEST(FillVelocityCurve, SwingsByTheOrbitalSpeedOfACircle) {
    const OrbitTiming timing{12.0, 2000.0, 8000.0};
    VelocityCurve curve;
    FillVelocityCurve(StateAt({0, 500, 0, 900, 0}), timing, curve);
    // a = 0.118" at 8000 pc in km, over 12 Julian years in seconds.
    const double speed = 2 * 3.141592653589793 * 0.118 * 8000 * 149597870.7 / (12 * 31557600.0);
    std::int32_t top = chart::Height, bottom = 0;
    for (std::size_t k = 0; k < curve.Count; ++k) {
        top = std::min(top, curve.Points[k].Y);
        bottom = std::max(bottom, curve.Points[k].Y);
    }
    EXPECT_EQ(top, ChartY(speed));
    EXPECT_EQ(bottom, ChartY(-speed));
    FillVelocityCurve(StateAt({0, 500, 0, 0, 0}), timing, curve);
    for (std::size_t k = 0; k < curve.Count; ++k) EXPECT_EQ(curve.Points[k].Y, ChartY(0.0));
}

// The points run left to right from the last one before 1992 to the first
// after 2010, at the dates Kepler's equation gives them; the periastron at
// T is one of them, with the model's velocity there.
TEST(FillVelocityCurve, SpansTheChartInTimeOrder) {
    const OrbitState tip = StateAt(SolutionPositions);
    const OrbitTiming timings[] = {{15.9, 2002.3, 8000.0},
                                   {10.0, 1995.0, 5000.0},
                                   {25.0, 2010.0, 12000.0},
                                   {10.0, 1992.0, 8000.0}};
    for (const OrbitTiming& timing : timings) {
        SCOPED_TRACE(timing.PeriodYears);
        VelocityCurve curve;
        FillVelocityCurve(tip, timing, curve);
        ASSERT_GE(curve.Count, 2u);
        EXPECT_LE(curve.Points[0].X, 0);
        EXPECT_GE(curve.Points[curve.Count - 1].X, chart::Width - 1);
        // Not far beyond: one step of the anomaly from the edges at most.
        EXPECT_GT(curve.Points[0].X, -chart::PixelsPerYear);
        EXPECT_LT(curve.Points[curve.Count - 1].X, chart::Width + chart::PixelsPerYear);
        for (std::size_t k = 1; k < curve.Count; ++k)
            EXPECT_LE(curve.Points[k - 1].X, curve.Points[k].X) << k;
        const PixelPoint periastron{
            ChartX(timing.PeriastronYear),
            ChartY(RadialVelocityKms(MakeVelocityModel(tip, timing),
                                     AnomalyAt(tip, timing, timing.PeriastronYear)))};
        EXPECT_NE(std::find(curve.Points.begin(), curve.Points.begin() + curve.Count, periastron),
                  curve.Points.begin() + curve.Count);
    }
}

TEST(FillVelocityCurve, AllocatesNothing) {
    const OrbitState tip = StateAt(SolutionPositions);
    VelocityCurve curve;
    FillVelocityCurve(tip, {15.9, 2002.3, 8000.0}, curve);
    const long before = testing::HeapAllocations();
    FillVelocityCurve(tip, {16.0, 2002.3, 8000.0}, curve);
    EXPECT_EQ(testing::HeapAllocations(), before);
}

class VelocityChartDrawing : public ::testing::Test {
  protected:
    VelocityChartBackground background;
    OffscreenImage image{chart::Width, chart::Height};
};

TEST_F(VelocityChartDrawing, BackgroundHasTheGridAndTheZeroLine) {
    const PictureView view = background.View();
    auto at = [&](int x, int y) { return view.Row(y)[x]; };
    EXPECT_EQ(at(0, 50), chart::Grid) << "1992";
    EXPECT_EQ(at(40, 50), chart::Grid) << "1993";
    EXPECT_EQ(at(720, 50), chart::Grid) << "2010";
    EXPECT_EQ(at(100, 90), chart::Axis) << "0 km/s";
    EXPECT_EQ(at(100, 65), chart::Grid) << "500 km/s";
    EXPECT_EQ(at(100, 190), chart::Grid) << "-2000 km/s";
    EXPECT_EQ(at(100, 50), chart::Background);
    EXPECT_EQ(at(40, 5), chart::Background) << "above the plot";
}

TEST_F(VelocityChartDrawing, DrawsAMeasurementWithItsErrorBarOverTheCurve) {
    // 2002.0 at x = 400; -500 +- 100 km/s from y = 110 to 120, its dot at 115.
    const VelocityMark marks[] = {{2002.0, -500.0, 100.0}};
    DrawVelocityChart(image, background, marks, LevelCurve(115), NAN);
    EXPECT_EQ(image.Pixel(400, 110), chart::Measured) << "top of the bar";
    EXPECT_EQ(image.Pixel(400, 120), chart::Measured) << "bottom of the bar";
    EXPECT_EQ(image.Pixel(398, 110), chart::Measured) << "cap";
    EXPECT_EQ(image.Pixel(402, 120), chart::Measured) << "cap";
    EXPECT_EQ(image.Pixel(403, 120), chart::Background);
    EXPECT_EQ(image.Pixel(400, 109), chart::Grid) << "the year's grid line above the bar";
    EXPECT_EQ(image.Pixel(402, 115), chart::Measured) << "dot over the curve";
    EXPECT_EQ(image.Pixel(403, 115), chart::Curve) << "curve beside the dot";
    EXPECT_EQ(image.Pixel(0, 115), chart::Curve) << "curve at the left edge";
    EXPECT_EQ(image.Pixel(720, 115), chart::Curve) << "curve at the right edge";
}

TEST_F(VelocityChartDrawing, SteepCurveIsJoinedAndClipped) {
    // A jump from far above the chart to far below, as at periastron.
    VelocityCurve curve;
    curve.Points[0] = {0, 90};
    curve.Points[1] = {200, ChartY(INFINITY)};
    curve.Points[2] = {201, ChartY(-1e7)};
    curve.Points[3] = {720, 90};
    curve.Count = 4;
    DrawVelocityChart(image, background, {}, curve, NAN);
    int crossed = 0;
    for (int y = 0; y < chart::Height; ++y)
        if (image.Pixel(200, y) == chart::Curve || image.Pixel(201, y) == chart::Curve) ++crossed;
    EXPECT_EQ(crossed, chart::Height) << "the jump crosses every row";
}

TEST_F(VelocityChartDrawing, CursorMarksTheDateAndRedrawingRestoresTheBackground) {
    DrawVelocityChart(image, background, {}, VelocityCurve{}, 2005.5);
    EXPECT_EQ(image.Pixel(540, 50), chart::Cursor);
    DrawVelocityChart(image, background, {}, VelocityCurve{}, NAN);
    const PictureView view = background.View();
    for (int y = 0; y < chart::Height; ++y)
        for (int x = 0; x < chart::Width; ++x)
            ASSERT_EQ(image.Pixel(x, y), view.Row(y)[x]) << x << ", " << y;
}

TEST_F(VelocityChartDrawing, AllocatesNothingPerRedraw) {
    const VelocityMark marks[] = {{2002.0, -500.0, 100.0}, {2008.0, 300.0, 40.0}};
    const VelocityCurve curve = LevelCurve(80);
    DrawVelocityChart(image, background, marks, curve, 2003.0);
    const long before = testing::HeapAllocations();
    DrawVelocityChart(image, background, marks, curve, 2004.0);
    EXPECT_EQ(testing::HeapAllocations(), before);
}

}  // namespace
}  // namespace stern
