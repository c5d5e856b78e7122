#pragma once
// The readout beside the scene: how far the model lies from the measured
// positions of S2, and the black hole's mass that its semi-major axis gives.

#include <array>
#include <string>
#include <string_view>

#include "orbit/OrbitState.h"
#include "readout/MeasuredPositions.h"
#include "readout/PolylineDistance.h"
#include "readout/ReadoutText.h"
#include "scene/OrbitPolyline.h"
#include "scene/SceneContext.h"

namespace stern {

// The readout compares the model with the measured orbit, so it is shown
// only while both are.
inline bool ReadoutShown(const DisplaySwitches& switches) {
    return switches.ShowModel && switches.ShowObserved;
}

// Milliarcseconds per pixel of the drawing area: 60 pixels are 0.0236".
double MasPerScenePixel();

// Holds the measured positions, read once, the sines and cosines of the
// polyline's parameter, taken once, and the working space of the distance
// search, so that an update allocates nothing and repeats no invariant work.
class Readout {
  public:
    Readout();

    // The values for the model `state` (its elements; the pixel anchors are
    // set afresh), and their text with the user's decimal separator, in the
    // words given.
    const ReadoutValues& Update(const OrbitState& state, std::string_view decimalSeparator,
                                const ReadoutWords& words = {});
    // The same, where `drawnLine` holds the vertices that the redraw drew
    // for `state`'s elements, which need not be traced again.
    const ReadoutValues& Update(const OrbitState& state, const OrbitPolylinePoints& drawnLine,
                                std::string_view decimalSeparator, const ReadoutWords& words);

    const ReadoutValues& Values() const { return values_; }
    const std::string& Text() const { return text_; }

    // The mean distance of the measured positions from the orbit polyline as
    // the redraw draws it for `state`, in pixels: by the search, and by every
    // segment (the slow reference it equals).
    double MeanDistancePixels(const OrbitState& state);
    double MeanDistancePixelsByEverySegment(const OrbitState& state);

  private:
    double MeanDistancePixels(const OrbitPolylinePoints& line);
    const ReadoutValues& Show(const OrbitState& state, double meanPixels,
                              std::string_view decimalSeparator, const ReadoutWords& words);

    MeasuredPositions measured_;
    OrbitPolylinePoints line_;
    PolylineDistanceSearch search_;
    // The run where each measured position found its nearest segment last
    // time: a slider step moves the curve a little, so the search starts
    // there.
    std::array<int, MeasuredPositionCount> nearRuns_{};
    ReadoutValues values_;
    std::string text_;
};

}  // namespace stern
