#include "readout/ReadoutText.h"

#include <charconv>
#include <cmath>

namespace stern {

void AppendTwoSignificantDigits(std::string& out, double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        out += '-';
        return;
    }
    // Correctly rounded to two digits, "d.de[+-]xx"; to_chars ignores the C
    // library's locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const char first = text[0], second = text[2];
    int exponent = 0;
    std::string_view exponentText = text.substr(4);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    if (exponent < 0) {  // 0,0dd
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += first;
        out += second;
    } else if (exponent == 0) {  // d,d
        out += first;
        out += decimalSeparator;
        out += second;
    } else {  // dd followed by zeros, never an exponent
        out += first;
        out += second;
        out.append(static_cast<std::size_t>(exponent - 1), '0');
    }
}

void FormatReadout(const ReadoutValues& values, std::string_view decimalSeparator, std::string& out) {
    out.clear();
    out += "Abweichung von den Messungen:\n";
    AppendTwoSignificantDigits(out, values.DeviationMas, decimalSeparator);
    out += " mas\nMasse des Schwarzen Lochs:\n";
    AppendTwoSignificantDigits(out, values.MassSolar / 1e6, decimalSeparator);
    out += " Mio. Sonnenmassen";
}

}  // namespace stern
