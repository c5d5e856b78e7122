#pragma once
// How a front-end fits a text into its control (see TextFit in
// Form1Layout.h): the room the control gives it, and how far the stand-in
// face is condensed or widened so that the widest text just fits. Given
// the width the front-end measured for its face, plain arithmetic.

#include <algorithm>
#include <cmath>

#include "form/Form1Layout.h"

namespace stern {

// Within these bounds, in percent of the face's own width, the letters keep
// their shape.
inline constexpr int NarrowestStretch = 60;
inline constexpr int WidestStretch = 125;

// The width a text has in the control: a value box's frame and inner margin
// take two pixels each side.
constexpr int TextRoom(ControlId id) {
    const ControlDesign& design = Design(id);
    const int margins = design.Kind == ControlKind::ValueBox ? 2 * (2 + 2) : 0;
    return design.Place.Width - margins;
}

// The stretch for a widest text of `widest` pixels in `room` pixels, as a
// factor, for a front-end that scales continuously; 1 for no text.
inline double FitStretch(double widest, int room) {
    if (!(widest > 0.0)) return 1.0;
    return std::clamp(room / widest, NarrowestStretch / 100.0, WidestStretch / 100.0);
}

// The same in whole percent, rounded down, for a front-end whose fonts
// stretch in whole percent; 100 for no text.
inline int FitStretchPercent(double widest, int room) {
    if (!(widest > 0.0)) return 100;
    return std::clamp(static_cast<int>(std::floor(100.0 * room / widest)), NarrowestStretch,
                      WidestStretch);
}

}  // namespace stern
