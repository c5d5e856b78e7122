// The distance search gives the very doubles that measuring every segment
// gives, for the measured positions and for points anywhere around the
// curve, at the edges of the slider space and at many random positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

#include "SliderSets.h"
#include "readout/MeasuredPositions.h"
#include "readout/PolylineDistance.h"

namespace stern {
namespace {

using testing::NamedSliders;

// The traced vertices are the pixels the redraw's own loop gives, with the
// pixel anchors of the state set as the redraw sets them.
::testing::AssertionResult TracedAsTheRedrawDraws(const SliderPositions& p) {
    const OrbitState state = testing::StateAt(p);
    OrbitPolylinePoints line;
    TraceOrbitPolyline(state, line);
    std::size_t k = 0;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    ForEachOrbitVertex(MakeOrbitProjection(state), state, [&](PixelPoint v) {
        if (result && (k >= line.X.size() || line.X[k] != v.X || line.Y[k] != v.Y)) {
            result = ::testing::AssertionFailure() << "vertex " << k << " differs";
        }
        ++k;
    });
    if (result && k != line.X.size()) result = ::testing::AssertionFailure() << k << " vertices";
    return result;
}

// Compares the search with every segment for `point`, from starts at both
// ends, in the middle and outside the runs, and from `carried`, the run the
// last call found (as the readout carries it from one slider step to the
// next); the run the search reports must hold a nearest segment. False on
// the first difference, with a message.
::testing::AssertionResult SameAsEverySegment(const OrbitPolylinePoints& line,
                                              const PolylineDistanceSearch& search,
                                              ScenePoint point, int& carried) {
    constexpr int Runs = PolylineDistanceSearch::Runs;
    const double expected = SquaredDistanceByEverySegment(line, point);
    const int starts[] = {carried, 0, Runs / 2, Runs - 1, -1, Runs};
    for (std::size_t n = 0; n < std::size(starts); ++n) {
        const int start = starts[n];
        int run = start;
        const double found = search.SquaredDistance(point, run);
        double inRun = HUGE_VAL;
        for (int k = run * PolylineDistanceSearch::RunSegments;
             run >= 0 &&
             k < std::min((run + 1) * PolylineDistanceSearch::RunSegments, OrbitPolylineSegments);
             ++k) {
            inRun = std::min(inRun, SquaredDistanceToSegment(line, k, point));
        }
        if (found != expected || inRun != expected) {
            return ::testing::AssertionFailure()
                   << "at (" << point.X << ", " << point.Y << ") from run " << start << ": search "
                   << found << " in run " << run << " (whose nearest is " << inRun
                   << "), every segment " << expected;
        }
        if (n == 0) carried = run;
    }
    return ::testing::AssertionSuccess();
}

class SearchAtEdgeSliderSets : public ::testing::TestWithParam<NamedSliders> {};

TEST_P(SearchAtEdgeSliderSets, EqualsEverySegmentForMeasuredAndScatteredPoints) {
    const MeasuredPositions measured = LoadMeasuredPositions();
    OrbitPolylinePoints line;
    ASSERT_TRUE(TracedAsTheRedrawDraws(GetParam().Positions));
    TraceOrbitPolyline(testing::StateAt(GetParam().Positions), line);
    PolylineDistanceSearch search;
    search.Prepare(line);
    int carried = 0;
    for (const ScenePoint& point : measured.Points)
        ASSERT_TRUE(SameAsEverySegment(line, search, point, carried));
    // Points on, near and far from the curve, inside and outside the area:
    // the vertices themselves, points between them, and a wide scatter.
    for (std::size_t k = 0; k + 1 < line.X.size(); k += 7) {
        ASSERT_TRUE(SameAsEverySegment(line, search, {line.X[k], line.Y[k]}, carried));
        ASSERT_TRUE(SameAsEverySegment(
            line, search, {(line.X[k] + line.X[k + 1]) / 2 + 0.3, (line.Y[k] + line.Y[k + 1]) / 2},
            carried));
    }
    std::mt19937 generator(20261216);
    std::uniform_real_distribution<double> x(-1500.0, 2300.0), y(-1500.0, 2100.0);
    for (int n = 0; n < 2000; ++n)
        ASSERT_TRUE(SameAsEverySegment(line, search, {x(generator), y(generator)}, carried));
}

INSTANTIATE_TEST_SUITE_P(EdgeSliderSets, SearchAtEdgeSliderSets,
                         ::testing::ValuesIn(testing::EdgeSliderSets()),
                         [](const auto& row) { return std::string(row.param.Name); });

// Random slider positions in shards of their own seeds.
class SearchAtRandomSliders : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SearchAtRandomSliders, TracesAsTheRedrawAndEqualsEverySegmentForTheMeasuredPositions) {
    constexpr int Count = 500;
    std::printf("random slider positions: %d, generator seed %u\n", Count, GetParam());
    std::mt19937 generator(GetParam());
    const MeasuredPositions measured = LoadMeasuredPositions();
    OrbitPolylinePoints line;
    PolylineDistanceSearch search;
    // Each position carries its run from one slider set to the next.
    std::array<int, MeasuredPositionCount> carried{};
    for (int n = 0; n < Count; ++n) {
        const SliderPositions p = testing::RandomSliders(generator);
        if (n % 10 == 0) {
            ASSERT_TRUE(TracedAsTheRedrawDraws(p));
        }
        TraceOrbitPolyline(testing::StateAt(p), line);
        search.Prepare(line);
        for (std::size_t k = 0; k < measured.Points.size(); ++k) {
            ASSERT_TRUE(SameAsEverySegment(line, search, measured.Points[k], carried[k]))
                << "sliders " << p.Eccentricity << " " << p.SemiMajorAxis << " "
                << p.PeriastronAngle << " " << p.Inclination << " " << p.NodeAngle;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SearchAtRandomSliders, ::testing::Values(1u, 2u, 3u, 4u));

TEST(SquaredDistanceToSegment, MeasuresToTheNearestPointOfTheSegment) {
    OrbitPolylinePoints line;
    line.X[0] = 10, line.Y[0] = 10, line.X[1] = 20, line.Y[1] = 10;  // horizontal
    line.X[2] = 20, line.Y[2] = 10;                                  // zero length
    struct Case {
        const char* Name;
        int Segment;
        ScenePoint Point;
        double Expected;
    } const cases[] = {
        {"beside the middle", 0, {15, 13}, 9.0},       {"beyond the start", 0, {7, 14}, 25.0},
        {"beyond the end", 0, {23, 6}, 25.0},          {"on the segment", 0, {12.5, 10}, 0.0},
        {"segment of length zero", 1, {23, 14}, 25.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SquaredDistanceToSegment(line, c.Segment, c.Point), c.Expected) << c.Name;
}

}  // namespace
}  // namespace stern
