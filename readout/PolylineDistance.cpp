#include "readout/PolylineDistance.h"

#include <cmath>

#include "orbit/ProjectOrbitPoint.h"

namespace stern {

namespace {

// Rounding in the discs and the comparisons is far below these margins; a
// disc is looked into whenever it comes within them of the best distance.
constexpr double RelativeMargin = 1e-9;
constexpr double AbsoluteMargin = 1e-9;  // pixels

double Widened(double distance) { return distance * (1.0 + RelativeMargin) + AbsoluteMargin; }

// The first segment of run or group `index` of `size` segments, and the end
// of its segments; the last one may be shorter.
int FirstOf(int index, int size) { return index * size; }
int EndOf(int index, int size) { return std::min((index + 1) * size, OrbitPolylineSegments); }

// Sets disc `index` to one round the box of vertices first to end (the
// last vertex of the last segment), holding every one of them. The segments
// between them lie in their convex hull, so in the disc too.
template <class Discs>
void Enclose(const OrbitPolylinePoints& line, int first, int end, Discs& discs, int index) {
    const auto from = static_cast<std::size_t>(first), to = static_cast<std::size_t>(end);
    const auto [minX, maxX] = std::minmax_element(&line.X[from], &line.X[to] + 1);
    const auto [minY, maxY] = std::minmax_element(&line.Y[from], &line.Y[to] + 1);
    const double cx = (*minX + *maxX) / 2.0, cy = (*minY + *maxY) / 2.0;
    double radius2 = 0.0;
    for (std::size_t k = from; k <= to; ++k) {
        const double dx = line.X[k] - cx, dy = line.Y[k] - cy;
        radius2 = std::max(radius2, dx * dx + dy * dy);
    }
    const auto i = static_cast<std::size_t>(index);
    discs.X[i] = cx;
    discs.Y[i] = cy;
    discs.Radius[i] = Widened(std::sqrt(radius2));
}

// Whether something inside disc `index` can lie within `best` of `point`:
// every point of it is at least |point - centre| - radius away.
template <class Discs>
bool CanComeNear(const Discs& discs, int index, ScenePoint point, double best) {
    const auto i = static_cast<std::size_t>(index);
    const double dx = point.X - discs.X[i], dy = point.Y - discs.Y[i];
    const double reach = Widened(best + discs.Radius[i]);
    return dx * dx + dy * dy <= reach * reach;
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

void PolylineDistanceSearch::Prepare(const OrbitPolylinePoints& line) {
    line_ = &line;
    const int groupSegments = GroupRuns * RunSegments;
    for (int group = 0; group < Groups; ++group) {
        Enclose(line, FirstOf(group, groupSegments), EndOf(group, groupSegments), groups_, group);
    }
    for (int run = 0; run < Runs; ++run) {
        Enclose(line, FirstOf(run, RunSegments), EndOf(run, RunSegments), runs_, run);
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
