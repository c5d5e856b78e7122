#include "readout/PolylineDistance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "orbit/ProjectOrbitPoint.h"

namespace stern {

namespace {

// Rounding in the bounds and the comparisons is far below these margins; a
// bound is looked into whenever it comes within them of the best distance.
constexpr double RelativeMargin = 1e-9;
constexpr double AbsoluteMargin = 1e-9;  // pixels

double Widened(double distance) { return distance * (1.0 + RelativeMargin) + AbsoluteMargin; }

// The first segment of run or group `index` of `size` segments, and the end
// of its segments; the last one may be shorter.
int FirstOf(int index, int size) { return index * size; }
int EndOf(int index, int size) { return std::min((index + 1) * size, OrbitPolylineSegments); }

// Squared distance from (px, py) to the chord of bound k, near enough for
// the margins: a rounded s is a point of the chord next to the nearest.
template <class Bounds>
double SquaredDistanceToChord(const Bounds& bounds, std::size_t k, double px, double py) {
    const double x = px - bounds.X[k], y = py - bounds.Y[k];
    const double dx = bounds.DX[k], dy = bounds.DY[k];
    const double s = std::clamp((x * dx + y * dy) * bounds.InverseLength2[k], 0.0, 1.0);
    const double ex = x - s * dx, ey = y - s * dy;
    return ex * ex + ey * ey;
}

// Sets bound `index` round vertices `first`, `first + step`, ... up to
// `end` (the last vertex of the last segment), widened by `beside`: the
// chord from the first to the last, with the farthest any of them lies
// from it, and the disc round the chord's middle that holds them all. With
// a step of 1, the segments between the vertices lie in their convex hull,
// so within both. A group takes the runs' chords and, as `beside`, the
// widest reach of its runs: each run lies within its reach of its chord,
// and the chord no farther from the group's chord or middle than one of
// its ends.
template <class Bounds>
void Enclose(const OrbitPolylinePoints& line, int first, int end, int step, double beside,
             Bounds& bounds, int index) {
    const auto from = static_cast<std::size_t>(first), to = static_cast<std::size_t>(end);
    const auto i = static_cast<std::size_t>(index);
    bounds.X[i] = line.X[from];
    bounds.Y[i] = line.Y[from];
    bounds.DX[i] = line.X[to] - line.X[from];
    bounds.DY[i] = line.Y[to] - line.Y[from];
    bounds.CX[i] = (line.X[from] + line.X[to]) / 2.0;
    bounds.CY[i] = (line.Y[from] + line.Y[to]) / 2.0;
    const double length2 = bounds.DX[i] * bounds.DX[i] + bounds.DY[i] * bounds.DY[i];
    // A chord of length zero is its first vertex: s is 0 for it.
    bounds.InverseLength2[i] = length2 > 0.0 ? 1.0 / length2 : 1.0;
    double radius2 = 0.0, reach2 = 0.0;
    for (std::size_t k = from; k <= to; k += static_cast<std::size_t>(step)) {
        const double dx = line.X[k] - bounds.CX[i], dy = line.Y[k] - bounds.CY[i];
        radius2 = std::max(radius2, dx * dx + dy * dy);
        reach2 = std::max(reach2, SquaredDistanceToChord(bounds, i, line.X[k], line.Y[k]));
    }
    bounds.Radius[i] = Widened(std::sqrt(radius2) + beside);
    bounds.Reach[i] = Widened(std::sqrt(reach2) + beside);
}

// Whether something inside bound `index` can lie within `best` of `point`:
// every point of it is at least the distance to the disc's centre less its
// radius away, and the distance to the chord less the reach. The disc is
// the cheaper test and rules out most; the chord rules out more beside a
// run when the point is far away.
template <class Bounds>
bool CanComeNear(const Bounds& bounds, int index, ScenePoint point, double best) {
    const auto i = static_cast<std::size_t>(index);
    const double dx = point.X - bounds.CX[i], dy = point.Y - bounds.CY[i];
    const double radius = Widened(best + bounds.Radius[i]);
    if (dx * dx + dy * dy > radius * radius) return false;
    const double reach = Widened(best + bounds.Reach[i]);
    return SquaredDistanceToChord(bounds, i, point.X, point.Y) <= reach * reach;
}

// The smallest squared distance to the segments of run `run`, every one
// measured: most runs looked into hold the answer or come close to it, and
// a loop without jumps measures them faster than a test of each.
double SquaredDistanceToRun(const OrbitPolylinePoints& line, int run, ScenePoint point) {
    const int first = FirstOf(run, PolylineDistanceSearch::RunSegments);
    const int end = EndOf(run, PolylineDistanceSearch::RunSegments);
    std::array<double, PolylineDistanceSearch::RunSegments> found{};
    found.fill(HUGE_VAL);
    for (int k = first; k < end; ++k)
        found[static_cast<std::size_t>(k - first)] = SquaredDistanceToSegment(line, k, point);
    return *std::min_element(found.begin(), found.end());
}

}  // namespace

void TraceOrbitPolyline(const OrbitState& state, OrbitPolylinePoints& line) {
    OrbitState anchored = state;
    SetPixelOrigin(anchored);
    std::size_t k = 0;
    ForEachOrbitVertex(MakeOrbitProjection(anchored), anchored, [&](PixelPoint vertex) {
        line.X[k] = vertex.X;
        line.Y[k] = vertex.Y;
        ++k;
    });
}

double SquaredDistanceByEverySegment(const OrbitPolylinePoints& line, ScenePoint point) {
    double best = SquaredDistanceToSegment(line, 0, point);
    for (int k = 1; k < OrbitPolylineSegments; ++k) {
        best = std::min(best, SquaredDistanceToSegment(line, k, point));
    }
    return best;
}

// A group's bound steps over the ends of its runs, the last of them too.
static_assert(OrbitPolylineSegments % PolylineDistanceSearch::RunSegments == 0);

void PolylineDistanceSearch::Prepare(const OrbitPolylinePoints& line) {
    line_ = &line;
    for (int run = 0; run < Runs; ++run) {
        Enclose(line, FirstOf(run, RunSegments), EndOf(run, RunSegments), 1, 0.0, runs_, run);
    }
    const int groupSegments = GroupRuns * RunSegments;
    for (int group = 0; group < Groups; ++group) {
        const auto firstRun = static_cast<std::ptrdiff_t>(group) * GroupRuns;
        const auto endRun = std::min<std::ptrdiff_t>(firstRun + GroupRuns, Runs);
        const double beside =
            *std::max_element(runs_.Reach.begin() + firstRun, runs_.Reach.begin() + endRun);
        Enclose(line, FirstOf(group, groupSegments), EndOf(group, groupSegments), RunSegments,
                beside, groups_, group);
    }
}

double PolylineDistanceSearch::SquaredDistance(ScenePoint point, int& nearRun) const {
    nearRun = std::clamp(nearRun, 0, Runs - 1);
    double best2 = SquaredDistanceToRun(*line_, nearRun, point);
    double best = std::sqrt(best2);
    for (int group = 0; group < Groups; ++group) {
        if (!CanComeNear(groups_, group, point, best)) continue;
        for (int run = group * GroupRuns; run < std::min((group + 1) * GroupRuns, Runs); ++run) {
            if (run == nearRun || !CanComeNear(runs_, run, point, best)) continue;
            const double found2 = SquaredDistanceToRun(*line_, run, point);
            if (found2 < best2) {
                best2 = found2;
                best = std::sqrt(best2);
                nearRun = run;
            }
        }
    }
    return best2;
}

}  // namespace stern
