#include "readout/ReadoutText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace stern {

void AppendTwoSignificantDigits(std::string& out, double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        out += '-';
        return;
    }
    // Correctly rounded to two digits, "d<point>de[+-]xx". The C library's
    // formatting, as the value boxes': the web build's standard library has
    // no floating-point to_chars. Its decimal point follows the C library's
    // locale, which Qt sets from the user's settings, so only the digits and
    // the exponent are read from it.
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.1e", value);
    std::string_view text(buffer, static_cast<std::size_t>(std::max(0, length)));
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t ePos = text.find('e');
    const char first = text.front(), second = text[ePos - 1];
    int exponent = 0;
    std::string_view exponentText = text.substr(ePos + 1);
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

void FormatReadout(const ReadoutValues& values, std::string_view decimalSeparator,
                   std::string& out) {
    out.clear();
    out += "Abweichung von den Messungen:\n";
    AppendTwoSignificantDigits(out, values.DeviationMas, decimalSeparator);
    out += " mas\nMasse des Schwarzen Lochs:\n";
    AppendTwoSignificantDigits(out, values.MassSolar / 1e6, decimalSeparator);
    out += " Mio. Sonnenmassen";
}

}  // namespace stern
