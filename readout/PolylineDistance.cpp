#include "readout/PolylineDistance.h"

#include <cmath>

#include "orbit/ProjectOrbitPoint.h"

namespace stern {

namespace {

// Segment k + 1 ends on vertex k + 1: run r spans vertices r * 16 to
// r * 16 + 16, the last run fewer.
int FirstSegment(int run) { return run * PolylineDistanceSearch::RunSegments; }
int EndSegment(int run) {
    return std::min(FirstSegment(run) + PolylineDistanceSearch::RunSegments, OrbitPolylineSegments);
}

// Rounding in the discs and the comparisons is far below these margins; a
// run is looked at whenever its disc comes within them of the best distance.
constexpr double RelativeMargin = 1e-9;
constexpr double AbsoluteMargin = 1e-9;  // pixels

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
    for (int run = 0; run < Runs; ++run) {
        const auto first = static_cast<std::size_t>(FirstSegment(run));
        const auto last = static_cast<std::size_t>(EndSegment(run));  // its last vertex
        const auto [minX, maxX] = std::minmax_element(&line.X[first], &line.X[last] + 1);
        const auto [minY, maxY] = std::minmax_element(&line.Y[first], &line.Y[last] + 1);
        const double cx = (*minX + *maxX) / 2.0, cy = (*minY + *maxY) / 2.0;
        // The segments lie in the convex hull of their vertices, so the disc
        // round the farthest vertex holds them all.
        double radius2 = 0.0;
        for (std::size_t k = first; k <= last; ++k) {
            const double dx = line.X[k] - cx, dy = line.Y[k] - cy;
            radius2 = std::max(radius2, dx * dx + dy * dy);
        }
        const auto r = static_cast<std::size_t>(run);
        centreX_[r] = cx;
        centreY_[r] = cy;
        radius_[r] = std::sqrt(radius2) * (1.0 + RelativeMargin) + AbsoluteMargin;
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(OrbitPolylineSegments); ++k) {
        const double dx = line.X[k + 1] - line.X[k], dy = line.Y[k + 1] - line.Y[k];
        middleX_[k] = (line.X[k] + line.X[k + 1]) / 2.0;
        middleY_[k] = (line.Y[k] + line.Y[k + 1]) / 2.0;
        halfLength_[k] =
            std::sqrt(dx * dx + dy * dy) / 2.0 * (1.0 + RelativeMargin) + AbsoluteMargin;
    }
}

double PolylineDistanceSearch::SquaredDistanceToRun(int run, ScenePoint point, double best2) const {
    double best = std::sqrt(best2);
    for (int k = FirstSegment(run); k < EndSegment(run); ++k) {
        // A point of the segment is at least |point - middle| - halfLength
        // away, as for the runs.
        const auto i = static_cast<std::size_t>(k);
        const double dx = point.X - middleX_[i], dy = point.Y - middleY_[i];
        const double reach = (best + halfLength_[i]) * (1.0 + RelativeMargin) + AbsoluteMargin;
        if (dx * dx + dy * dy > reach * reach) continue;
        const double found2 = SquaredDistanceToSegment(*line_, k, point);
        if (found2 < best2) {
            best2 = found2;
            best = std::sqrt(best2);
        }
    }
    return best2;
}

double PolylineDistanceSearch::SquaredDistance(ScenePoint point) const {
    // Squared distances to the discs' centres; the nearest centre's run gives
    // a first best distance that is usually already the answer.
    std::array<double, Runs> centre2;
    int nearest = 0;
    for (int run = 0; run < Runs; ++run) {
        const auto r = static_cast<std::size_t>(run);
        const double dx = point.X - centreX_[r], dy = point.Y - centreY_[r];
        centre2[r] = dx * dx + dy * dy;
        if (centre2[r] < centre2[static_cast<std::size_t>(nearest)]) nearest = run;
    }
    double best2 = SquaredDistanceToRun(nearest, point, HUGE_VAL);
    double best = std::sqrt(best2);
    for (int run = 0; run < Runs; ++run) {
        const auto r = static_cast<std::size_t>(run);
        // A segment of this run is at least |point - centre| - radius away,
        // so the run can only hold a nearer one if the centre lies within
        // best + radius.
        const double reach = (best + radius_[r]) * (1.0 + RelativeMargin) + AbsoluteMargin;
        if (run == nearest || centre2[r] > reach * reach) continue;
        const double found2 = SquaredDistanceToRun(run, point, best2);
        if (found2 < best2) {
            best2 = found2;
            best = std::sqrt(best2);
        }
    }
    return best2;
}

}  // namespace stern
