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
    return MeanDistancePixels(line_);
}

double Readout::MeanDistancePixels(const OrbitPolylinePoints& line) {
    search_.Prepare(line);
    return MeanDistance(measured_, [this](ScenePoint p) { return search_.SquaredDistance(p); });
}

double Readout::MeanDistancePixelsByEverySegment(const OrbitState& state) {
    TraceOrbitPolyline(state, line_);
    return MeanDistance(measured_,
                        [this](ScenePoint p) { return SquaredDistanceByEverySegment(line_, p); });
}

const ReadoutValues& Readout::Update(const OrbitState& state, std::string_view decimalSeparator,
                                     const ReadoutWords& words) {
    return Show(state, MeanDistancePixels(state), decimalSeparator, words);
}

const ReadoutValues& Readout::Update(const OrbitState& state, const OrbitPolylinePoints& drawnLine,
                                     std::string_view decimalSeparator, const ReadoutWords& words) {
    return Show(state, MeanDistancePixels(drawnLine), decimalSeparator, words);
}

const ReadoutValues& Readout::Show(const OrbitState& state, double meanPixels,
                                   std::string_view decimalSeparator, const ReadoutWords& words) {
    using Real = long double;
    values_.DeviationMas = static_cast<double>(Real(meanPixels) * Real(MasPerScenePixel()));
    values_.MassSolar = KeplerMass(state);
    FormatReadout(values_, decimalSeparator, text_, words);
    return values_;
}

}  // namespace stern
