/*
 * Computes the tip's four values by running ComputeParameters on SolutionPositions with the
 * language's separator, and joins name-value pairs into the one-line tip. The OrbitState it fills
 * is local scratch and is discarded.
 */
#include "form/TipText.h"

#include "orbit/ComputeParameters.h"

namespace stern {

std::array<TipValue, 4> TipValues(const Catalogue& texts) {
    OrbitState state;
    const ValueTexts values =
        ComputeParameters(SolutionPositions, state, std::string(texts(TipDecimalSeparator)));
    return {{{"e", values.Eccentricity},
             {"ω", values.PeriastronAngle + "°"},
             {"i", values.Inclination + "°"},
             {"Ω", values.NodeAngle + "°"}}};
}

std::string JoinTipValues(std::span<const TipValue> values) {
    std::string text;
    // Empty before the first pair, so the text neither starts nor ends with a comma; an empty span
    // gives an empty string.
    const char* separator = "";
    for (const TipValue& value : values) {
        text += separator + value.Name + " = " + value.Value;
        separator = ", ";
    }
    return text;
}

std::string TipText(const Catalogue& texts) {
    return std::string(texts(TipRequestLines[0])) + ' ' + std::string(texts(TipRequestLines[1])) +
           ' ' + JoinTipValues(TipValues(texts));
}

}  // namespace stern
