#pragma once
// The time view's drawings: the sky as the first view draws it with the
// time view's overlay over it, and the velocity chart, from the one
// OrbitState of both views.

#include <array>
#include <cstdint>

#include "readout/MeasuredTables.h"
#include "readout/TimingReadout.h"
#include "scene/SceneContext.h"
#include "scene/TimingOverlay.h"
#include "scene/VelocityChart.h"

namespace stern {

// The switches the time view's sky is drawn with, whatever Form1's say: its
// lines start at the measured positions and end on the model, so it shows
// both.
inline constexpr DisplaySwitches TimeSkySwitches{.ShowModel = true, .ShowObserved = true};

// Holds the measured positions as pixels and the velocities as the chart's
// marks, taken once, and all working space, so that a redraw allocates
// nothing.
class TimeViewScene {
  public:
    TimeViewScene();

    // Draws the sky as RedrawScene does with TimeSkySwitches and, over it, the lines to the
    // dated model positions, the year marks, S2 at `year` and the
    // measurement nearest it, then copies it to the drawing area; updates
    // the readout; draws the chart into `chart` (velocity_chart::Width by
    // Height), with the cursor at `year`, which the shell shows itself.
    void Redraw(SceneContext& scene, const OrbitTiming& timing, double year, OffscreenImage& chart);

    // The same in its three parts, for a view that shows one drawing at a
    // time: the readout, then the sky from it, and the chart.
    void UpdateReadout(const OrbitState& state, const OrbitTiming& timing);
    void RedrawSky(SceneContext& scene, const OrbitTiming& timing, double year);
    void RedrawChart(const OrbitState& state, const OrbitTiming& timing, double year,
                     OffscreenImage& chart);
    // A step of the date alone, after the last RedrawSky or RedrawChart for
    // the same elements and timing into the same raster, which nothing
    // else has drawn into since: moves S2 and the square round the nearest
    // measurement, or the chart's cursor, and shows the sky as RedrawSky
    // does; the pixels those would draw, without the work of the rest.
    void MoveSkyDate(SceneContext& scene, const OrbitTiming& timing, double year);
    void MoveChartDate(double year, OffscreenImage& chart);

    const TimingReadout& Readout() const { return readout_; }
    // The index in the table of the measurement nearest the last redraw's
    // year, the earlier of two as near.
    std::size_t NearestMeasurement() const { return nearest_; }

  private:
    std::array<PixelPoint, MeasuredPositionCount> measured_{};
    std::array<PixelPoint, MeasuredPositionCount> dated_{};
    std::array<VelocityMark, RadialVelocityCount> velocityMarks_{};
    YearMarks marks_;
    UnderMovingMarks underMarks_;
    VelocityCurve curve_;
    VelocityChartBackground chartBackground_;
    TimingReadout readout_;
    std::size_t nearest_ = 0;
};

// The measurement whose date lies nearest `year`, the earlier of two as
// near.
std::size_t NearestMeasurement(double year);

}  // namespace stern
