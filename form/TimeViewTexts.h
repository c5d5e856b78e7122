#pragma once
// The texts of the time view that are not captions of its layout: what
// screen readers say of its sliders and of the chart, the tip and the help
// page. German source texts, translated through the catalogues.

#include <array>
#include <string>
#include <string_view>

#include "form/Catalogue.h"
#include "form/TipText.h"
#include "orbit/OrbitTiming.h"
#include "readout/MeasuredTables.h"

namespace stern {

namespace time_view_texts {

inline constexpr std::string_view Title = N_("Bahn in der Zeit");
inline constexpr std::string_view Years = N_("Jahre");
inline constexpr std::string_view Kiloparsecs = N_("Kiloparsec");
// The date and a date shown by the year control.
inline constexpr std::string_view DateIs = N_("Datum: %1");

// What the chart shows, for those who cannot see it. The table has 36
// velocities; the text names them.
static_assert(RadialVelocityCount == 36);
inline constexpr std::string_view ChartDescription =
    N_("Radialgeschwindigkeit von S2 gegen die Zeit, 1992 bis 2010: die 36 gemessenen "
       "Geschwindigkeiten mit ihren Fehlerbalken und die Kurve des Modells. Die Kurve trifft "
       "%1 der 36 Messungen innerhalb ihrer Fehler.");

inline constexpr std::string_view TipRequest = N_("Wähle die folgenden Werte:");

// The help page: its first paragraph is the title. The picture sets the
// paragraphs as they are, and screen readers get the same text.
inline constexpr std::string_view HelpPage =
    N_("Bahn in der Zeit\n\n"
       "Form und Lage der Bahn stellen wie bisher die fünf Regler der Ellipse ein. Neu sind "
       "die Umlaufzeit P in Jahren, das Jahr T, in dem S2 durch das Periastron lief (den Punkt, "
       "der dem Schwarzen Loch am nächsten liegt), und die Entfernung R\u2080 des "
       "galaktischen Zentrums in Kiloparsec.\n\n"
       "Mit P und T weiß das Modell, wo S2 zu jeder Zeit steht (Keplergleichung). Eine graue "
       "Linie verbindet jede der 96 gemessenen Positionen mit dem Ort des Modells zu ihrer "
       "Zeit. Die weinroten Marken liegen ein Jahr auseinander: nahe am Schwarzen Loch weit, "
       "fern von ihm dicht (zweites Keplersches Gesetz).\n\n"
       "Das Diagramm zeigt die gemessene Radialgeschwindigkeit von S2 und die des Modells. "
       "Erst R\u2080 macht aus der Bahn am Himmel Kilometer; nur bei der richtigen "
       "Entfernung passt die Kurve zu den Messungen.\n\n"
       "So gehst du vor: 1. Passe die Ellipse an wie bisher. 2. Verschiebe P und T, bis die "
       "Linien kurz sind und die Abweichung der Zeitpunkte am kleinsten ist. 3. Verschiebe "
       "R\u2080, bis die Kurve durch die Messpunkte geht. 4. Die Anzeige nennt die Masse des "
       "Schwarzen Lochs aus deinem a, P und R\u2080 (drittes Keplersches Gesetz).\n\n"
       "Die Geschwindigkeiten beziehen sich auf das lokale Ruhesystem (LSR), ohne Korrektur für "
       "die Laufzeit des Lichts und die Relativität; das Modell rechnet nach Newton.");

}  // namespace time_view_texts

// What a screen reader says of a slider's value: "15,90 Jahre", "2002,30",
// "8,00 Kiloparsec", in the language of `texts`.
std::string PeriodValueText(std::int32_t position, const Catalogue& texts);
std::string PeriastronValueText(std::int32_t position, const Catalogue& texts);
std::string DistanceValueText(std::int32_t position, const Catalogue& texts);
// "Datum: 2002,30", for the year control and its announcement.
std::string DateText(std::int32_t yearPosition, const Catalogue& texts);

// The same into `out`, which keeps its capacity, with `separator` between
// the whole and the hundredths, as the value boxes show them.
enum class TimingValueKind { Period, PeriastronTime, Distance, Date };
void WriteTimingValueText(TimingValueKind kind, std::int32_t position, std::string_view separator,
                          const Catalogue& texts, std::string& out);

// The chart's text alternative for `within` velocities met; written into
// `out`, which keeps its capacity, so that a step allocates nothing.
std::string ChartDescriptionText(int within, const Catalogue& texts);
void WriteChartDescription(int within, const Catalogue& texts, std::string& out);

// The tip's values as its picture shows them, each to a tenth with its unit:
// P = "15,9 Jahre", T = "2002,3", R₀ = "8,0 kpc".
std::array<TipValue, 3> TimeViewTipValues(const Catalogue& texts);

// The tip on one line: "Wähle die folgenden Werte: P = 15,9 Jahre,
// T = 2002,3, R₀ = 8,0 kpc".
std::string TimeViewTipText(const Catalogue& texts);

}  // namespace stern
