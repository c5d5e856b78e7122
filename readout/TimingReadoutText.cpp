/*
 * Builds the time view's readout as one string of five lines, each a caption, a number and a unit.
 * The deviations and mass come from TimingValues, while P and R0 come from the positions their
 * value boxes show.
 */
#include "readout/TimingReadoutText.h"

#include "readout/ReadoutText.h"
#include "readout/TimingReadout.h"

namespace stern {

void FormatTimingReadout(const TimingValues& values, const TimingPositions& positions,
                         std::string_view decimalSeparator, std::string& out,
                         const TimingReadoutWords& words) {
    out.clear();
    // Each line: its caption, the number, and the unit.
    auto line = [&](std::string_view caption, auto&& appendNumber, std::string_view unit) {
        // The break goes only between lines, so the text has no leading or trailing newline.
        if (!out.empty()) out += '\n';
        out += caption;
        out += ' ';
        appendNumber();
        out += ' ';
        out += unit;
    };
    auto twoDigits = [&](double value) {
        // Each number is appended only when the line calls it, after the caption and its space.
        return [&out, value, decimalSeparator] {
            AppendTwoSignificantDigits(out, value, decimalSeparator);
        };
    };
    auto hundredths = [&](std::int32_t value) {
        return [&out, value, decimalSeparator] { AppendHundredths(out, value, decimalSeparator); };
    };
    line(words.TimingDeviation, twoDigits(values.TimingDeviationMas), "mas");
    line(words.VelocityDeviation, twoDigits(values.VelocityDeviationKms), "km/s");
    // P and R0 are integers shown as hundredths, as in the header's 15,90 Jahre.
    line(words.Period, hundredths(positions.Period), words.Years);
    line(words.Distance, hundredths(positions.Distance), "kpc");
    // The mass is shown in millions: 3.9e6 solar masses reads 3,9 with a comma separator.
    line(words.Mass, twoDigits(values.MassSolar / 1e6), words.MillionSolarMasses);
}

}  // namespace stern
