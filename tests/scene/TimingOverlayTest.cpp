// The time view's overlay: the year marks from Kepler's equation, and the
// lines, marks and square that the overlay draws from given pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/HeapCount.h"
#include "SceneFixture.h"
#include "orbit/ComputeParameters.h"
#include "scene/TimingOverlay.h"

namespace stern {
namespace {

namespace overlay = timing_overlay;
using testing::Sentinel;

OrbitState StateAt(const SliderPositions& positions) {
    OrbitState state;
    ComputeParameters(positions, state, ",");
    SetPixelOrigin(state);
    return state;
}

double Gap(PixelPoint a, PixelPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

TEST(DateYearMarks, OneAYearWhileLessThanAPeriodAfterPeriastron) {
    const OrbitState state = StateAt(SolutionPositions);
    const OrbitProjection projection = MakeOrbitProjection(state);
    struct Case {
        double Period;
        std::size_t Count;
    } const cases[] = {{10.0, 10}, {10.01, 11}, {15.9, 16}, {24.99, 25}, {25.0, 25}};
    for (const Case& c : cases) {
        YearMarks marks;
        DateYearMarks(projection, state, {c.Period, 2002.3, 8000.0}, marks);
        EXPECT_EQ(marks.Count, c.Count) << c.Period;
        // The first is the periastron, the point (a, 0) of the ellipse.
        EXPECT_EQ(marks.Points[0], PixelOf(projection, state, state.SemiMajorAxis, 0.0));
    }
}

// Equal times sweep equal areas: on the tip's orbit the marks next to the
// periastron lie far apart, those round apastron, half a period later, close.
TEST(DateYearMarks, CrowdAtApastronAndSpreadAtPeriastron) {
    const OrbitState state =
        StateAt({884, 528, 663, 0, 3180});  // face-on: gaps on the sky are true
    const OrbitProjection projection = MakeOrbitProjection(state);
    YearMarks marks;
    DateYearMarks(projection, state, {16.0, 2002.0, 8000.0}, marks);
    ASSERT_EQ(marks.Count, 16u);
    std::vector<double> gaps;
    for (std::size_t k = 0; k < marks.Count; ++k)
        gaps.push_back(Gap(marks.Points[k], marks.Points[(k + 1) % marks.Count]));
    // From periastron (gap 0 to 1) to apastron (gaps 7 and 8) every gap is
    // smaller than the one before, and the way back mirrors it.
    for (std::size_t k = 1; k < 8; ++k) EXPECT_LT(gaps[k], gaps[k - 1]) << k;
    for (std::size_t k = 8; k + 1 < gaps.size(); ++k) EXPECT_LT(gaps[k], gaps[k + 1]) << k;
    EXPECT_GT(gaps[0], 5 * gaps[8]);
}

class TimingOverlayDrawing : public ::testing::Test {
  protected:
    OffscreenImage image{60, 40, Sentinel};
};

TEST_F(TimingOverlayDrawing, JoinsEachMeasurementToItsDatedPoint) {
    const PixelPoint measured[] = {{5, 5}, {30, 20}};
    const PixelPoint dated[] = {{15, 5}, {30, 30}};
    DrawTimingOverlay(image, {measured, dated});
    for (int x = 5; x < 15; ++x) EXPECT_EQ(image.Pixel(x, 5), overlay::DatedLine) << x;
    for (int y = 20; y < 30; ++y) EXPECT_EQ(image.Pixel(30, y), overlay::DatedLine) << y;
    EXPECT_EQ(image.Pixel(4, 5), Sentinel);
    EXPECT_EQ(image.Pixel(31, 25), Sentinel);
}

TEST_F(TimingOverlayDrawing, MarksYearsNowAndTheNearestMeasurement) {
    YearMarks marks;
    marks.Points[0] = {10, 30};
    marks.Points[1] = {50, 30};
    marks.Count = 2;
    const PixelPoint measured[] = {{5, 5}, {30, 15}};
    TimingOverlay drawn{.Measured = measured, .Marks = &marks};
    drawn.ShowNow = true;
    drawn.Now = {45, 10};
    drawn.Nearest = 1;
    DrawTimingOverlay(image, drawn);
    EXPECT_EQ(image.Pixel(10, 30), overlay::YearMark);
    EXPECT_EQ(image.Pixel(52, 30), overlay::YearMark) << "the marker's arm";
    EXPECT_EQ(image.Pixel(45, 10), overlay::Now);
    // The square, 4 pixels from the measurement on each side.
    for (const PixelPoint corner :
         {PixelPoint{26, 11}, PixelPoint{34, 11}, PixelPoint{34, 19}, PixelPoint{26, 19}})
        EXPECT_EQ(image.Pixel(corner.X, corner.Y), overlay::Now) << corner.X << ", " << corner.Y;
    EXPECT_EQ(image.Pixel(30, 15), Sentinel) << "the measurement itself stays visible";
    EXPECT_EQ(image.Pixel(5, 5), Sentinel) << "no line without dated points";
    EXPECT_EQ(image.Pen.Color, Black) << "the scene's next line takes the overlay's colour";
}

TEST_F(TimingOverlayDrawing, AllocatesNothing) {
    const OrbitState state = StateAt(SolutionPositions);
    const OrbitProjection projection = MakeOrbitProjection(state);
    YearMarks marks;
    const PixelPoint measured[] = {{5, 5}, {30, 20}};
    const long before = testing::HeapAllocations();
    DateYearMarks(projection, state, {15.9, 2002.3, 8000.0}, marks);
    DrawTimingOverlay(image, {measured, measured, &marks, true, {3, 3}, 0});
    EXPECT_EQ(testing::HeapAllocations(), before);
}

}  // namespace
}  // namespace stern
