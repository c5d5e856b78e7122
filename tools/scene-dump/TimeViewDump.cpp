// The time view's decisions as text: what the readout shows, where the
// overlay and the chart put their points, and both rasters.

#include <array>

#include "SceneDump.h"
#include "orbit/CheckErrors.h"
#include "readout/TimingReadoutText.h"

namespace stern::dump {

namespace {

void AppendPoints(std::string& out, const char* name, std::span<const PixelPoint> points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        out += name;
        Append(out, static_cast<std::int64_t>(k));
        AppendPoint(out, points[k]);
        out += '\n';
    }
}

}  // namespace

void DumpScene::DumpTimeView(int index, const TimeViewSet& set, std::string& out) {
    set_ = {set.Positions, set.Switches};
    const SliderPositions& p = set.Positions;
    out = "timeview";
    for (const std::int64_t value :
         {std::int64_t{index}, std::int64_t{p.Eccentricity}, std::int64_t{p.SemiMajorAxis},
          std::int64_t{p.PeriastronAngle}, std::int64_t{p.Inclination}, std::int64_t{p.NodeAngle},
          std::int64_t{set.Switches.ShowModel}, std::int64_t{set.Switches.ShowObserved},
          std::int64_t{set.Timing.Period}, std::int64_t{set.Timing.PeriastronTime},
          std::int64_t{set.Timing.Distance}, std::int64_t{set.Year}}) {
        Append(out, value);
    }
    out += '\n';

    const OrbitTiming timing = ComputeTiming(set.Timing);
    const double year = set.Year / 100.0;
    SceneContext scene{state_, image_, pictures_, *this, *this};
    try {
        timeView_.Redraw(scene, timing, year, chart_);
    } catch (const CheckError& error) {
        out += "error ";
        out += error.what();
        out += '\n';
        return;
    }

    // The figures as the readout shows them: their last bits may differ,
    // since long double is wider natively than in WebAssembly and a
    // velocity's two terms cancel near its turning points.
    const TimingValues& values = timeView_.Readout().Values();
    out += "within";
    Append(out, values.VelocitiesWithinErrors);
    out += " nearest";
    Append(out, static_cast<std::int64_t>(timeView_.NearestMeasurement()));
    out += '\n';
    FormatTimingReadout(values, set.Timing, ",", readoutText_);
    out += readoutText_;
    out += '\n';

    std::array<PixelPoint, MeasuredPositionCount> dated{};
    for (std::size_t k = 0; k < dated.size(); ++k)
        dated[k] = MapToPixel(state_, timeView_.Readout().DatedPoints()[k]);
    AppendPoints(out, "dated", dated);
    DateYearMarks(MakeOrbitProjection(state_), state_, timing, marks_);
    AppendPoints(out, "mark", {marks_.Points.data(), marks_.Count});
    FillVelocityCurve(state_, timing, curve_);
    AppendPoints(out, "curve", {curve_.Points.data(), curve_.Count});

    AppendRasterHash(out, image_);
    AppendRasterHash(out, chart_);
}

}  // namespace stern::dump
