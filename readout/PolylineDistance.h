#pragma once
// Distances from points to the orbit polyline exactly as the redraw draws it.

#include <algorithm>
#include <array>

#include "orbit/OrbitState.h"
#include "readout/Astrometry.h"
#include "scene/OrbitPolyline.h"

namespace stern {

inline constexpr int OrbitPolylineSegments = OrbitPolylineVertices - 1;

// Fills `line` with the pixels the redraw gives the vertices for `state`'s
// elements, whatever its pixel anchors hold. The vertices are not clipped to the drawing area.
// Raises the checks' errors where the redraw would.
void TraceOrbitPolyline(const OrbitState& state, OrbitPolylinePoints& line);

// Squared distance from `point` to the segment from vertex k to vertex k + 1.
// Every search below computes it with this one expression, so that their
// results are the same doubles.
inline double SquaredDistanceToSegment(const OrbitPolylinePoints& line, int k, ScenePoint point) {
    const auto i = static_cast<std::size_t>(k);
    const double ax = line.X[i], ay = line.Y[i];
    const double dx = line.X[i + 1] - ax, dy = line.Y[i + 1] - ay;
    const double px = point.X - ax, py = point.Y - ay;
    const double length2 = dx * dx + dy * dy;
    // Neighbouring vertices on the same pixel make a segment of length zero.
    const double s = length2 > 0.0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
    const double ex = px - s * dx, ey = py - s * dy;
    return ex * ex + ey * ey;
}

// The smallest squared distance over all 1256 segments, one by one.
double SquaredDistanceByEverySegment(const OrbitPolylinePoints& line, ScenePoint point);

// The same minimum, found by looking only where it can be. The segments are
// grouped in runs of consecutive ones; each run lies inside a disc, and a run
// whose disc is farther away than the best segment found so far cannot hold
// a nearer one. Within a run, each segment lies inside the disc round its
// midpoint, and is measured only where that disc comes near enough. Since every segment that is
// looked at is measured with the same expression, and no segment that could be nearer is passed
// over, the result is the very double that the search over every segment gives.
class PolylineDistanceSearch {
  public:
    static constexpr int RunSegments = 16;
    static constexpr int Runs = (OrbitPolylineSegments + RunSegments - 1) / RunSegments;

    // The discs of the runs of `line`, which must outlive the queries.
    void Prepare(const OrbitPolylinePoints& line);

    double SquaredDistance(ScenePoint point) const;

  private:
    double SquaredDistanceToRun(int run, ScenePoint point, double best2) const;

    const OrbitPolylinePoints* line_ = nullptr;
    std::array<double, Runs> centreX_{};
    std::array<double, Runs> centreY_{};
    std::array<double, Runs> radius_{};
    // Each segment's midpoint and half its length, widened by the margins.
    std::array<double, OrbitPolylineSegments> middleX_{};
    std::array<double, OrbitPolylineSegments> middleY_{};
    std::array<double, OrbitPolylineSegments> halfLength_{};
};

}  // namespace stern
