#pragma once
// The texts of the readout beside the scene.

#include <string>
#include <string_view>

namespace stern {

// What the readout shows: the model's mean distance from the measured
// positions, and the black hole's mass.
struct ReadoutValues {
    double DeviationMas = 0.0;  // milliarcseconds
    double MassSolar = 0.0;     // solar masses

    friend bool operator==(const ReadoutValues&, const ReadoutValues&) = default;
};

// Appends `value` with two significant digits in fixed notation, trailing
// zero kept ("3,0", "98", "1200", "0,056"), with the user's decimal
// separator. A value that is not finite shows as "-", never as "nan".
void AppendTwoSignificantDigits(std::string& out, double value, std::string_view decimalSeparator);

// Writes the four lines of the readout into `out`, replacing what it held:
// "Abweichung von den Messungen:", "3,0 mas", "Masse des Schwarzen Lochs:",
// "4,2 Mio. Sonnenmassen". Allocates nothing once `out` has the capacity.
void FormatReadout(const ReadoutValues& values, std::string_view decimalSeparator,
                   std::string& out);

// Room for the longest text the readout can show.
inline constexpr std::size_t ReadoutTextCapacity = 160;

// The readout's accessible description and tooltip: how both numbers are
// found and where the constants come from, in one German sentence.
inline constexpr std::string_view ReadoutDescription =
    "Die Abweichung ist der mittlere Abstand der 96 gemessenen Positionen von S2 "
    "(Gillessen und Kollegen 2009) von der gezeichneten Modell-Ellipse in Millibogensekunden, "
    "und die Masse folgt aus dem dritten Keplerschen Gesetz, M = (a \u00B7 R\u2080)\u00B3 / "
    "P\u00B2 "
    "Sonnenmassen mit der großen Halbachse a in Bogensekunden, der Entfernung "
    "R\u2080 = 8248,6 pc des galaktischen Zentrums und der Umlaufzeit P = 16,0455 Jahre von S2 "
    "(GRAVITY Collaboration 2020).";

}  // namespace stern
