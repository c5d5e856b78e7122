#include "readout/TimeViewScene.h"

#include <cmath>

#include "orbit/CheckedInteger.h"
#include "readout/MeasuredPositions.h"
#include "scene/RedrawScene.h"

namespace stern {

namespace {

// Form1's controls with the time view's switches.
class SkyControls final : public SceneControls {
  public:
    explicit SkyControls(SceneControls& form1) : form1_(form1) {}
    SliderPositions ReadSliders() const override { return form1_.ReadSliders(); }
    DisplaySwitches ReadSwitches() const override { return TimeSkySwitches; }
    std::string DecimalSeparator() const override { return form1_.DecimalSeparator(); }
    void ShowValueTexts(const ValueTexts& texts) override { form1_.ShowValueTexts(texts); }

  private:
    SceneControls& form1_;
};

}  // namespace

std::size_t NearestMeasurement(double year) {
    const auto astrometry = MeasuredAstrometry();
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < astrometry.size(); ++k) {
        if (std::fabs(astrometry[k].Epoch - year) < std::fabs(astrometry[nearest].Epoch - year))
            nearest = k;
    }
    return nearest;
}

TimeViewScene::TimeViewScene() {
    const MeasuredPositions positions = LoadMeasuredPositions();
    for (std::size_t k = 0; k < measured_.size(); ++k) {
        measured_[k] = {RoundToInt(positions.Points[k].X), RoundToInt(positions.Points[k].Y)};
    }
    const auto velocities = MeasuredRadialVelocities();
    for (std::size_t k = 0; k < velocities.size(); ++k) {
        velocityMarks_[k] = {velocities[k].Epoch, velocities[k].VelocityKms,
                             velocities[k].ErrorKms};
    }
}

void TimeViewScene::Redraw(SceneContext& scene, const OrbitTiming& timing, double year,
                           OffscreenImage& chart) {
    // The state from the sliders first, as the readout dates the positions
    // on it; a view that keeps it current calls the three parts alone. Only
    // read: the sky draws the scene with its own switches, and shows it once.
    ReadParameters(scene);
    UpdateReadout(scene.State, timing);
    RedrawSky(scene, timing, year);
    RedrawChart(scene.State, timing, year, chart);
}

void TimeViewScene::UpdateReadout(const OrbitState& state, const OrbitTiming& timing) {
    readout_.Update(state, timing);
}

namespace {

// S2 at `year` and the measurement nearest it, over the lines to the dated
// positions and the year marks.
TimingOverlay Overlay(const OrbitState& state, const OrbitTiming& timing, double year,
                      std::span<const PixelPoint> measured, std::span<const PixelPoint> dated,
                      const YearMarks& marks, std::size_t nearest) {
    const OrbitProjection projection = MakeOrbitProjection(state);
    TimingOverlay overlay{measured, dated, &marks};
    overlay.ShowNow = true;
    overlay.Now =
        MapToPixel(state, DatedSkyPoint(projection, state, AnomalyAt(state, timing, year).Trig));
    overlay.Nearest = static_cast<std::int32_t>(nearest);
    return overlay;
}

}  // namespace

void TimeViewScene::RedrawSky(SceneContext& scene, const OrbitTiming& timing, double year) {
    SkyControls controls(scene.Controls);
    SceneContext sky{scene.State, scene.Image, scene.Pictures, controls, scene.Area};
    DrawScene(sky);
    const OrbitState& state = scene.State;
    for (std::size_t k = 0; k < dated_.size(); ++k)
        dated_[k] = MapToPixel(state, readout_.DatedPoints()[k]);
    DateYearMarks(MakeOrbitProjection(state), state, timing, marks_);
    nearest_ = stern::NearestMeasurement(year);
    DrawTimingOverlay(scene.Image,
                      Overlay(state, timing, year, measured_, dated_, marks_, nearest_),
                      &underMarks_);
    scene.Image.CopyTo(scene.Area);
}

void TimeViewScene::MoveSkyDate(SceneContext& scene, const OrbitTiming& timing, double year) {
    nearest_ = stern::NearestMeasurement(year);
    MoveTimingMarks(scene.Image,
                    Overlay(scene.State, timing, year, measured_, dated_, marks_, nearest_),
                    underMarks_);
    scene.Image.CopyTo(scene.Area);
}

void TimeViewScene::RedrawChart(const OrbitState& state, const OrbitTiming& timing, double year,
                                OffscreenImage& chart) {
    FillVelocityCurve(state, timing, curve_);
    DrawVelocityChart(chart, chartBackground_, velocityMarks_, curve_, year);
}

void TimeViewScene::MoveChartDate(double year, OffscreenImage& chart) {
    // The curve of the last RedrawChart; its background restores only what
    // was drawn over it.
    DrawVelocityChart(chart, chartBackground_, velocityMarks_, curve_, year);
}

}  // namespace stern
