#pragma once
// The texts of the time view's readout.

#include <string>
#include <string_view>

#include "orbit/OrbitTiming.h"
#include "orbit/Translatable.h"

namespace stern {

struct TimingValues;

// The readout's words, German unless the caller gives their translations.
struct TimingReadoutWords {
    std::string_view TimingDeviation = N_("Abweichung der Zeitpunkte:");
    std::string_view VelocityDeviation = N_("Abweichung der Geschwindigkeiten:");
    std::string_view Period = N_("Umlaufzeit:");
    std::string_view Years = N_("Jahre");
    std::string_view Distance = N_("Entfernung R\u2080:");
    std::string_view Mass = N_("Masse des Schwarzen Lochs:");
    std::string_view MillionSolarMasses = N_("Mio. Sonnenmassen");
};

// Writes the five lines of the readout into `out`, replacing what it held:
// "Abweichung der Zeitpunkte: 4,1 mas", "Abweichung der Geschwindigkeiten:
// 59 km/s", "Umlaufzeit: 15,90 Jahre", "Entfernung R₀: 8,00 kpc",
// "Masse des Schwarzen Lochs: 3,9 Mio. Sonnenmassen". P and R0 as their
// value boxes show them. Allocates nothing once `out` has the capacity.
void FormatTimingReadout(const TimingValues& values, const TimingPositions& positions,
                         std::string_view decimalSeparator, std::string& out,
                         const TimingReadoutWords& words = {});

// Room for the longest text the readout can show.
inline constexpr std::size_t TimingReadoutTextCapacity = 320;

}  // namespace stern
