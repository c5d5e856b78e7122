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

std::string TipText(const Catalogue& texts) {
    std::string text =
        std::string(texts(TipRequestLines[0])) + ' ' + std::string(texts(TipRequestLines[1])) + ' ';
    const char* separator = "";
    for (const TipValue& value : TipValues(texts)) {
        text += separator + value.Name + " = " + value.Value;
        separator = ", ";
    }
    return text;
}

}  // namespace stern
