/*
 * Turns the model's state into the readout's two values, then formats their text. One is the mean
 * distance of the measured positions from the traced or drawn polyline, converted from pixels to
 * mas; the other is the Kepler mass. Prepare runs on a line before its queries, and the
 * per-position start runs carry over between updates.
 */
#include "readout/Readout.h"

#include <cmath>

#include "orbit/Constants.h"
#include "readout/KeplerMass.h"

namespace stern {

namespace {

// Summed in the order of the table; `squaredDistance(k, point)` for the
// position k.
template <class SquaredDistance>
double MeanDistance(const MeasuredPositions& measured, SquaredDistance&& squaredDistance) {
    // The square root is taken per position before summing, so this is a mean of distances, not of
    // squared ones.
    double sum = 0.0;
    for (std::size_t k = 0; k < measured.Points.size(); ++k)
        sum += std::sqrt(squaredDistance(k, measured.Points[k]));
    return sum / static_cast<double>(measured.Points.size());
}

}  // namespace

double MasPerScenePixel() {
    return static_cast<double>(ArcsecondsPerUnit * 1000.0L / PixelsPerUnit);
}

// Reserving the text capacity here lets FormatReadout append without allocating on later updates.
Readout::Readout() : measured_(LoadMeasuredPositions()) { text_.reserve(ReadoutTextCapacity); }

double Readout::MeanDistancePixels(const OrbitState& state) {
    TraceOrbitPolyline(state, line_);
    return MeanDistancePixels(line_);
}

double Readout::MeanDistancePixels(const OrbitPolylinePoints& line) {
    // The search keeps a pointer to `line`, which must outlive the queries below. Each
    // nearRuns_[k] is rewritten in place as the next call's start.
    search_.Prepare(line);
    return MeanDistance(measured_, [this](std::size_t k, ScenePoint p) {
        return search_.SquaredDistance(p, nearRuns_[k]);
    });
}

double Readout::MeanDistancePixelsByEverySegment(const OrbitState& state) {
    TraceOrbitPolyline(state, line_);
    return MeanDistance(measured_, [this](std::size_t, ScenePoint p) {
        return SquaredDistanceByEverySegment(line_, p);
    });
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
    // Example: a mean of 2,5 pixels times 23,6/60 mas per pixel gives about 0,98 mas.
    values_.DeviationMas = static_cast<double>(Real(meanPixels) * Real(MasPerScenePixel()));
    values_.MassSolar = KeplerMass(state);
    FormatReadout(values_, decimalSeparator, text_, words);
    return values_;
}

}  // namespace stern
