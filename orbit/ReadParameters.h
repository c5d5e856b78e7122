#pragma once
// Slider positions to orbital elements and value texts.

#include <string_view>

#include "OrbitState.h"

namespace stern {

// Rewrites the six elements of `state` from `positions` and returns the five
// value texts, with `decimalSeparator` as the user's decimal separator.
// Positions outside the slider ranges raise IntegerOverflowError where an
// integer step overflows; no other check can fail here.
ValueTexts ReadParameters(const SliderPositions& positions, OrbitState& state,
                          std::string_view decimalSeparator);

}  // namespace stern
