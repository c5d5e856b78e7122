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
    // Neighbouring vertices on the same pixel make a segment of length zero,
    // whose dx and dy are zero, so s is 0 for it. Dividing by 1 there rather
    // than branching lets a loop over segments run without jumps.
    const double s = std::clamp((px * dx + py * dy) / (length2 > 0.0 ? length2 : 1.0), 0.0, 1.0);
    const double ex = px - s * dx, ey = py - s * dy;
    return ex * ex + ey * ey;
}

// The smallest squared distance over all 1256 segments, one by one.
double SquaredDistanceByEverySegment(const OrbitPolylinePoints& line, ScenePoint point);

// The same minimum, found by looking only where it can be. The segments are
// grouped in runs of consecutive ones and the runs in groups; each group and
// run lies inside a disc and within some reach of the chord from its first
// vertex to its last, and one whose disc or chord is farther away than the
// best segment found so far cannot hold a nearer one. Since every segment of a
// run that is looked into is measured with the same expression, and no
// segment that could be nearer is passed over, the result is the very
// double that the search over every segment gives, wherever it starts.
class PolylineDistanceSearch {
  public:
    static constexpr int RunSegments = 8;
    static constexpr int Runs = (OrbitPolylineSegments + RunSegments - 1) / RunSegments;
    static constexpr int GroupRuns = 8;
    static constexpr int Groups = (Runs + GroupRuns - 1) / GroupRuns;

    // The discs of `line`, which must outlive the queries.
    void Prepare(const OrbitPolylinePoints& line);

    // The smallest squared distance from `point`. The search starts from
    // run `nearRun`, which it sets to the run of the nearest segment: a
    // start near the answer, such as the run found for the same point a
    // slider step before, leaves little to look at.
    double SquaredDistance(ScenePoint point, int& nearRun) const;
    double SquaredDistance(ScenePoint point) const {
        int start = 0;
        return SquaredDistance(point, start);
    }

  private:
    // What holds some segments: a disc, and the chord from their first
    // vertex to their last with the farthest they lie from it, the radius
    // and the reach widened by the margins. A run of an orbit bends little,
    // so the chord reaches far less beside it than the disc.
    template <int Count>
    struct Bounds {
        std::array<double, Count> CX{};
        std::array<double, Count> CY{};
        std::array<double, Count> Radius{};
        std::array<double, Count> X{};
        std::array<double, Count> Y{};
        std::array<double, Count> DX{};
        std::array<double, Count> DY{};
        std::array<double, Count> InverseLength2{};
        std::array<double, Count> Reach{};
    };

    const OrbitPolylinePoints* line_ = nullptr;
    Bounds<Groups> groups_;
    Bounds<Runs> runs_;
};

}  // namespace stern
