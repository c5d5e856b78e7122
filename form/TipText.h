#pragma once
// The words of the tip: drawn into the tip picture by the picture generator,
// and given to screen readers as the picture's description. The values are
// those the value boxes show at the solution's slider positions.

#include <array>
#include <span>
#include <string>

#include "form/Catalogue.h"

namespace stern {

// The request, in the two lines the picture shows.
inline constexpr const char* TipRequestLines[2] = {N_("Wähle die folgenden"),
                                                   N_("Parameterwerte:")};

// The decimal separator of the tip's values, which the picture of each
// language shows as its readers write numbers.
inline constexpr const char* TipDecimalSeparator = N_(",");

struct TipValue {
    std::string Name;   // UTF-8
    std::string Value;  // UTF-8, as the value box shows it, with its unit
};

// e, omega, i and Omega at SolutionPositions, formatted as the value boxes
// show them, with the separator of the language of `texts`. The tip gives no
// value for the semi-major axis.
std::array<TipValue, 4> TipValues(const Catalogue& texts = SourceCatalogue());

// "name = value" pairs joined by commas, as both tips read them aloud.
std::string JoinTipValues(std::span<const TipValue> values);

// The whole tip on one line, for screen readers.
std::string TipText(const Catalogue& texts = SourceCatalogue());

}  // namespace stern
