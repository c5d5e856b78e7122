#pragma once
// The words of the tip: drawn into the tip picture by the picture generator,
// and given to screen readers as the picture's description. The values are
// those the value boxes show at the solution's slider positions.

#include <QString>

namespace stern {

// The request, in the two lines the picture shows.
inline constexpr const char* TipRequestLines[2] = {"Wähle die folgenden", "Parameterwerte:"};

struct TipValue {
    const char* Name;   // UTF-8
    const char* Value;  // UTF-8, as the value box shows it
};
inline constexpr TipValue TipValues[4] = {
    {"e", "0,884"}, {"ω", "66,3°"}, {"i", "133,9°"}, {"Ω", "228°"}};

// The whole tip on one line, for screen readers.
QString TipText();

}  // namespace stern
