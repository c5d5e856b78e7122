#include "FormatValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace stern {

namespace {

constexpr int SignificantDigits = 15;

void AppendDigits(std::string& out, std::string_view digits, std::string_view separator,
                  int integerDigits) {
    // `digits` holds no trailing zeros; `integerDigits` may be <= 0 (leading
    // zeros after the separator) or beyond the digits (trailing zeros before it).
    if (integerDigits <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-integerDigits), '0');
        out += digits;
        return;
    }
    const auto whole = static_cast<std::size_t>(integerDigits);
    if (whole >= digits.size()) {
        out += digits;
        out.append(whole - digits.size(), '0');
        return;
    }
    out += digits.substr(0, whole);
    out += separator;
    out += digits.substr(whole);
}

}  // namespace

std::string FormatValue(long double value, std::string_view decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0L) return "0";

    // The exact binary value correctly rounded to 15 significant digits,
    // "d<point>dddddddddddddde[+-]xx". The C library's formatting is the one
    // that handles long double in both builds (the web build's standard
    // library has no floating-point to_chars), but its decimal point follows
    // the C library's locale, which Qt sets from the user's settings at
    // start: only the digits and the exponent are read from it.
    char buffer[64];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%.*Le", SignificantDigits - 1, value);
    std::string_view text(buffer, static_cast<std::size_t>(length));
    const bool negative = text.front() == '-';

    std::string out;
    if (negative) {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t ePos = text.find('e');
    int exponent = 0;
    std::string_view exponentText = text.substr(ePos + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // On the stack: a redraw formats five values and must not touch the heap.
    char digitBuffer[SignificantDigits];
    std::size_t count = 0;
    for (const char c : text.substr(0, ePos)) {
        if (c >= '0' && c <= '9' && count < sizeof digitBuffer) digitBuffer[count++] = c;
    }
    while (count > 1 && digitBuffer[count - 1] == '0') --count;
    const std::string_view digits(digitBuffer, count);

    const bool fixed = exponent >= -5 && exponent < SignificantDigits;
    if (fixed) {
        AppendDigits(out, digits, decimalSeparator, exponent + 1);
    } else {
        AppendDigits(out, digits, decimalSeparator, 1);
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

}  // namespace stern
