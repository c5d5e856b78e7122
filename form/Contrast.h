#pragma once
// The contrast of two colours as the accessibility guidelines measure it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, the lighter one
// first, from 1 (the same) to 21 (black on white).

#include "scene/Colour.h"

namespace stern {

// What a control's edge and the keyboard focus need against what lies
// beside them and against their look without the focus.
inline constexpr double LeastNonTextContrast = 3.0;

// 0 for black to 1 for white, from the sRGB channels of 0xFFRRGGBB.
double RelativeLuminance(Colour colour);

double ContrastRatio(Colour a, Colour b);

}  // namespace stern
