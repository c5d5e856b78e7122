#include "readout/TimingReadoutText.h"

#include "readout/ReadoutText.h"
#include "readout/TimingReadout.h"

namespace stern {

void FormatTimingReadout(const TimingValues& values, const TimingPositions& positions,
                         std::string_view decimalSeparator, std::string& out,
                         const TimingReadoutWords& words) {
    out.clear();
    out += words.TimingDeviation;
    out += ' ';
    AppendTwoSignificantDigits(out, values.TimingDeviationMas, decimalSeparator);
    out += " mas\n";
    out += words.VelocityDeviation;
    out += ' ';
    AppendTwoSignificantDigits(out, values.VelocityDeviationKms, decimalSeparator);
    out += " km/s\n";
    out += words.Period;
    out += ' ';
    AppendHundredths(out, positions.Period, decimalSeparator);
    out += ' ';
    out += words.Years;
    out += '\n';
    out += words.Distance;
    out += ' ';
    AppendHundredths(out, positions.Distance, decimalSeparator);
    out += " kpc\n";
    out += words.Mass;
    out += ' ';
    AppendTwoSignificantDigits(out, values.MassSolar / 1e6, decimalSeparator);
    out += ' ';
    out += words.MillionSolarMasses;
}

}  // namespace stern
