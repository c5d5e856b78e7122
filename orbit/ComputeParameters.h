#pragma once
// Slider positions to orbital elements and value texts.

#include <string_view>

#include "OrbitState.h"

namespace stern {

// Rewrites the six elements of `state` from `positions` and returns the five
// value texts, with `decimalSeparator` as the user's decimal separator. The
// window's ReadParameters (scene/SceneContext.h) wraps it: it reads the
// sliders and writes the value boxes.
// Positions outside the slider ranges raise IntegerOverflowError where an
// integer step overflows; no other check can fail here.
ValueTexts ComputeParameters(const SliderPositions& positions, OrbitState& state,
                              std::string_view decimalSeparator);

}  // namespace stern
