#include "readout/Readout.h"

#include <cmath>

#include "orbit/Constants.h"
#include "readout/KeplerMass.h"

namespace stern {

namespace {

template <class SquaredDistance>
double MeanDistance(const MeasuredPositions& measured, SquaredDistance&& squaredDistance) {
    double sum = 0.0;
    for (const ScenePoint& point : measured.Points) sum += std::sqrt(squaredDistance(point));
    return sum / static_cast<double>(measured.Points.size());
}

}  // namespace

double MasPerScenePixel() {
    return static_cast<double>(ArcsecondsPerUnit * 1000.0L / PixelsPerUnit);
}

double MeanDistancePixels(const OrbitState& state, const MeasuredPositions& measured,
                          OrbitPolylinePoints& line, PolylineDistanceSearch& search) {
    TraceOrbitPolyline(state, line);
    search.Prepare(line);
    return MeanDistance(measured, [&](ScenePoint p) { return search.SquaredDistance(p); });
}

double MeanDistancePixelsByEverySegment(const OrbitState& state, const MeasuredPositions& measured,
                                        OrbitPolylinePoints& line) {
    TraceOrbitPolyline(state, line);
    return MeanDistance(measured,
                        [&](ScenePoint p) { return SquaredDistanceByEverySegment(line, p); });
}

Readout::Readout() : measured_(LoadMeasuredPositions()) { text_.reserve(ReadoutTextCapacity); }

const ReadoutValues& Readout::Update(const OrbitState& state, std::string_view decimalSeparator) {
    using Real = long double;
    const double meanPixels = MeanDistancePixels(state, measured_, line_, search_);
    values_.DeviationMas = static_cast<double>(Real(meanPixels) * Real(MasPerScenePixel()));
    values_.MassSolar = KeplerMass(state);
    FormatReadout(values_, decimalSeparator, text_);
    return values_;
}

}  // namespace stern
