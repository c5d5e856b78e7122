/*
 * Turns the time view's three slider positions, kept in hundredths, into their values and into
 * their value-box texts. ComputeTiming divides in long double and rounds to double once.
 * FormatTiming writes each position through AppendHundredths straight from the integer.
 */
#include "orbit/OrbitTiming.h"

namespace stern {

OrbitTiming ComputeTiming(const TimingPositions& positions) {
    using Real = long double;
    OrbitTiming timing;
    // One rounding of the exact quotient, so 1590 gives the double nearest 15.9.
    timing.PeriodYears = static_cast<double>(Real(positions.Period) / 100.0L);
    timing.PeriastronYear = static_cast<double>(Real(positions.PeriastronTime) / 100.0L);
    // 800 hundredths of a kiloparsec gives 8000 parsecs.
    timing.DistanceParsec = static_cast<double>(Real(positions.Distance) * 10.0L);
    return timing;
}

void AppendHundredths(std::string& out, std::int32_t hundredths,
                      std::string_view decimalSeparator) {
    // In 64 bits, where the magnitude of the smallest 32-bit value fits.
    std::int64_t value = hundredths;
    if (value < 0) {
        out += '-';
        value = -value;
    }
    out += std::to_string(value / 100);
    out += decimalSeparator;
    // Tens then units of the remainder keep both decimals: 1590 gives "15", sep, "9", "0", and -5
    // gives "-0", sep, "05".
    out += static_cast<char>('0' + value % 100 / 10);
    out += static_cast<char>('0' + value % 10);
}

TimingValueTexts FormatTiming(const TimingPositions& positions, std::string_view decimalSeparator) {
    TimingValueTexts texts;
    AppendHundredths(texts.Period, positions.Period, decimalSeparator);
    AppendHundredths(texts.PeriastronTime, positions.PeriastronTime, decimalSeparator);
    AppendHundredths(texts.Distance, positions.Distance, decimalSeparator);
    return texts;
}

}  // namespace stern
