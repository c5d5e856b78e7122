#include "readout/Readout.h"

#include <cmath>

#include "orbit/Constants.h"
#include "readout/KeplerMass.h"

namespace stern {

namespace {

// Summed in the order of the table.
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

Readout::Readout() : measured_(LoadMeasuredPositions()) { text_.reserve(ReadoutTextCapacity); }

double Readout::MeanDistancePixels(const OrbitState& state) {
    TraceOrbitPolyline(state, line_);
    search_.Prepare(line_);
    return MeanDistance(measured_, [this](ScenePoint p) { return search_.SquaredDistance(p); });
}

double Readout::MeanDistancePixelsByEverySegment(const OrbitState& state) {
    TraceOrbitPolyline(state, line_);
    return MeanDistance(measured_,
                        [this](ScenePoint p) { return SquaredDistanceByEverySegment(line_, p); });
}

const ReadoutValues& Readout::Update(const OrbitState& state, std::string_view decimalSeparator) {
    using Real = long double;
    const double meanPixels = MeanDistancePixels(state);
    values_.DeviationMas = static_cast<double>(Real(meanPixels) * Real(MasPerScenePixel()));
    values_.MassSolar = KeplerMass(state);
    FormatReadout(values_, decimalSeparator, text_);
    return values_;
}

}  // namespace stern
