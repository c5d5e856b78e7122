#include "form/TipText.h"

#include "orbit/ComputeParameters.h"

namespace stern {

std::array<TipValue, 4> TipValues() {
    OrbitState state;
    const ValueTexts texts = ComputeParameters(SolutionPositions, state, ",");
    return {{{"e", texts.Eccentricity},
             {"ω", texts.PeriastronAngle + "°"},
             {"i", texts.Inclination + "°"},
             {"Ω", texts.NodeAngle + "°"}}};
}

std::string TipText() {
    std::string text = std::string(TipRequestLines[0]) + ' ' + TipRequestLines[1] + ' ';
    const char* separator = "";
    for (const TipValue& value : TipValues()) {
        text += separator + value.Name + " = " + value.Value;
        separator = ", ";
    }
    return text;
}

}  // namespace stern
