// The velocity chart's mapping and what each part of it draws, on a chart
// with one or two measurements and curves simple enough to know by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "../support/HeapCount.h"
#include "orbit/ComputeParameters.h"
#include "scene/VelocityChart.h"

namespace stern {
namespace {

namespace chart = velocity_chart;
using Curve = VelocityCurve;

Curve ConstantCurve(double kms) {
    Curve curve;
    curve.fill(kms);
    return curve;
}

TEST(VelocityChart, MapsDatesAndVelocitiesToPixels) {
    struct Case {
        double Value;
        std::int32_t Pixel;
    };
    // 40 pixels a year from 1992 at x = 40; 20 km/s a pixel from +1600 at
    // y = 10, halves to even.
    const Case years[] = {{1992.0, 40},    {2010.0, 760},   {2002.3, 452}, {2002.3125, 452},
                          {1992.0625, 42}, {1992.1875, 48}, {1991.0, 0}};
    for (const Case& c : years) EXPECT_EQ(ChartX(c.Value), c.Pixel) << c.Value;
    const Case velocities[] = {{1600.0, 10},  {-2000.0, 190},    {0.0, 90},   {10.0, 90},
                               {30.0, 88},    {-10.0, 90},       {-30.0, 92}, {1e9, -49910},
                               {-1e9, 50090}, {INFINITY, -49910}};
    for (const Case& c : velocities) EXPECT_EQ(ChartY(c.Value), c.Pixel) << c.Value;
    EXPECT_EQ(ChartSampleYear(0), 1992.0);
    EXPECT_EQ(ChartSampleYear(chart::CurveSamples - 1), 2010.0);
    EXPECT_EQ(ChartSampleYear(412), 2002.3);
}

// A circle seen edge-on: the velocity swings by 2 pi a / P either way; seen
// face-on it stays zero.
TEST(FillVelocityCurve, SwingsByTheOrbitalSpeedOfACircle) {
    OrbitState state;
    ComputeParameters({0, 500, 0, 900, 0}, state, ",");
    const OrbitTiming timing{12.0, 2000.0, 8000.0};
    VelocityCurve curve;
    FillVelocityCurve(state, timing, curve);
    // a = 0.118" at 8000 pc in km, over 12 Julian years in seconds.
    const double speed = 2 * 3.141592653589793 * 0.118 * 8000 * 149597870.7 / (12 * 31557600.0);
    const auto [low, high] = std::minmax_element(curve.begin(), curve.end());
    EXPECT_NEAR(*high, speed, 1e-3 * speed);
    EXPECT_NEAR(*low, -speed, 1e-3 * speed);
    ComputeParameters({0, 500, 0, 0, 0}, state, ",");
    FillVelocityCurve(state, timing, curve);
    for (const double kms : curve) EXPECT_EQ(kms, 0.0);
}

TEST(FillVelocityCurve, AllocatesNothing) {
    OrbitState state;
    ComputeParameters(SolutionPositions, state, ",");
    VelocityCurve curve;
    const long before = testing::HeapAllocations();
    FillVelocityCurve(state, {15.9, 2002.3, 8000.0}, curve);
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
    EXPECT_EQ(at(40, 50), chart::Axis) << "left axis";
    EXPECT_EQ(at(80, 50), chart::Grid) << "1993";
    EXPECT_EQ(at(760, 50), chart::Grid) << "2010";
    EXPECT_EQ(at(100, 90), chart::Axis) << "0 km/s";
    EXPECT_EQ(at(100, 65), chart::Grid) << "500 km/s";
    EXPECT_EQ(at(100, 190), chart::Grid) << "-2000 km/s";
    EXPECT_EQ(at(100, 50), chart::Background);
    EXPECT_EQ(at(20, 90), chart::Background) << "left of the plot";
    EXPECT_EQ(at(770, 90), chart::Background) << "right of the plot";
}

TEST_F(VelocityChartDrawing, DrawsAMeasurementWithItsErrorBarOverTheCurve) {
    // 2002.0 at x = 440; -500 +- 100 km/s from y = 110 to 120, its dot at 115.
    const VelocityMark marks[] = {{2002.0, -500.0, 100.0}};
    DrawVelocityChart(image, background, marks, ConstantCurve(-500.0), NAN);
    EXPECT_EQ(image.Pixel(440, 110), chart::Measured) << "top of the bar";
    EXPECT_EQ(image.Pixel(440, 120), chart::Measured) << "bottom of the bar";
    EXPECT_EQ(image.Pixel(438, 110), chart::Measured) << "cap";
    EXPECT_EQ(image.Pixel(442, 120), chart::Measured) << "cap";
    EXPECT_EQ(image.Pixel(443, 120), chart::Background);
    EXPECT_EQ(image.Pixel(440, 109), chart::Grid) << "the year's grid line above the bar";
    EXPECT_EQ(image.Pixel(442, 115), chart::Measured) << "dot over the curve";
    EXPECT_EQ(image.Pixel(443, 115), chart::Curve) << "curve beside the dot";
    EXPECT_EQ(image.Pixel(41, 115), chart::Curve) << "curve's second column";
    EXPECT_EQ(image.Pixel(759, 115), chart::Curve) << "curve's last pixel";
    EXPECT_EQ(image.Pixel(761, 115), chart::Background) << "right of the plot";
}

TEST_F(VelocityChartDrawing, CurveBreaksWhereASampleIsNotANumber) {
    Curve curve = ConstantCurve(0.0);
    for (std::size_t k = 100; k < 110; ++k) curve[k] = std::numeric_limits<double>::quiet_NaN();
    DrawVelocityChart(image, background, {}, curve, NAN);
    EXPECT_EQ(image.Pixel(40 + 98, 90), chart::Curve);
    EXPECT_EQ(image.Pixel(40 + 99, 90), chart::Axis) << "the zero line shows through";
    EXPECT_EQ(image.Pixel(40 + 109, 90), chart::Axis);
    EXPECT_EQ(image.Pixel(40 + 110, 90), chart::Curve);
}

TEST_F(VelocityChartDrawing, SteepCurveIsJoinedAndClipped) {
    // A jump from far above the chart to far below, as at periastron.
    Curve curve = ConstantCurve(0.0);
    curve[200] = INFINITY;
    curve[201] = -1e7;
    DrawVelocityChart(image, background, {}, curve, NAN);
    int inColumns = 0;
    for (int y = 0; y < chart::Height; ++y)
        if (image.Pixel(240, y) == chart::Curve || image.Pixel(241, y) == chart::Curve) ++inColumns;
    EXPECT_EQ(inColumns, chart::Height) << "the jump crosses every row";
}

TEST_F(VelocityChartDrawing, CursorMarksTheDateAndRedrawingRestoresTheBackground) {
    DrawVelocityChart(image, background, {}, ConstantCurve(NAN), 2005.5);
    EXPECT_EQ(image.Pixel(580, 50), chart::Cursor);
    DrawVelocityChart(image, background, {}, ConstantCurve(NAN), NAN);
    const PictureView view = background.View();
    for (int y = 0; y < chart::Height; ++y)
        for (int x = 0; x < chart::Width; ++x)
            ASSERT_EQ(image.Pixel(x, y), view.Row(y)[x]) << x << ", " << y;
}

TEST_F(VelocityChartDrawing, AllocatesNothingPerRedraw) {
    const VelocityMark marks[] = {{2002.0, -500.0, 100.0}, {2008.0, 300.0, 40.0}};
    const Curve curve = ConstantCurve(200.0);
    DrawVelocityChart(image, background, marks, curve, 2003.0);
    const long before = testing::HeapAllocations();
    DrawVelocityChart(image, background, marks, curve, 2004.0);
    EXPECT_EQ(testing::HeapAllocations(), before);
}

}  // namespace
}  // namespace stern
