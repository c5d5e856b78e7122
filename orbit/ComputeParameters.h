#pragma once
// Slider positions to orbital elements and value texts.

#include <string_view>

#include "Constants.h"
#include "OrbitState.h"

namespace stern {

// The semi-major axis in arcseconds, 0.0236 a, as the value box Edit2 shows
// it. Formed from the extended constant and the stored double, so that
// a = 2.7 shows as 0,06372 and not with the noise of a double product.
inline long double SemiMajorAxisInArcseconds(const OrbitState& state) {
    return ArcsecondsPerUnit * static_cast<long double>(state.SemiMajorAxis);
}

// Rewrites the six elements of `state` from `positions` and returns the five
// value texts, with `decimalSeparator` as the user's decimal separator. The
// window's ReadParameters (scene/SceneContext.h) wraps it: it reads the
// sliders and writes the value boxes.
// Positions outside the slider ranges raise IntegerOverflowError where an
// integer step overflows; no other check can fail here.
ValueTexts ComputeParameters(const SliderPositions& positions, OrbitState& state,
                             std::string_view decimalSeparator);

}  // namespace stern
