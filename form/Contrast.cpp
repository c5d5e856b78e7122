/*
 * Computes the relative luminance of a packed colour from its three sRGB channels, and the
 * contrast ratio of two colours from their luminances.
 */
#include "form/Contrast.h"

#include <algorithm>
#include <cmath>

namespace stern {

namespace {

double Linear(unsigned channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB curve: linear below 0.04045, a 2.4 power above; 0 gives 0, 255 gives 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Colour colour) {
    return 0.2126 * Linear((colour >> 16) & 0xFFu) + 0.7152 * Linear((colour >> 8) & 0xFFu) +
           0.0722 * Linear(colour & 0xFFu);
}

double ContrastRatio(Colour a, Colour b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace stern
