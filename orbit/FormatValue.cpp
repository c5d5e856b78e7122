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

// The value correctly rounded to 15 significant digits: the digits without
// trailing zeros and the decimal exponent of the first one.
struct SignificantDigitsOf {
    explicit SignificantDigitsOf(long double value) {
        // The exact binary value correctly rounded, "d<point>dddddddddddddde[+-]xx".
        // The C library's formatting is the one that handles long double in
        // both builds (the web build's standard library has no floating-point
        // to_chars), but its decimal point follows the C library's locale,
        // which Qt sets from the user's settings at start: only the digits and
        // the exponent are read from it.
        char buffer[64];
        const int length =
            std::snprintf(buffer, sizeof buffer, "%.*Le", SignificantDigits - 1, value);
        std::string_view text(buffer, static_cast<std::size_t>(length));
        Negative = text.front() == '-';
        if (Negative) text.remove_prefix(1);
        const std::size_t ePos = text.find('e');
        std::string_view exponentText = text.substr(ePos + 1);
        if (exponentText.front() == '+') exponentText.remove_prefix(1);
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), Exponent);
        for (const char c : text.substr(0, ePos)) {
            if (c >= '0' && c <= '9' && Count < sizeof Digits) Digits[Count++] = c;
        }
        while (Count > 1 && Digits[Count - 1] == '0') --Count;
    }
    std::string_view Text() const { return {Digits, Count}; }

    char Digits[SignificantDigits] = {};
    std::size_t Count = 0;
    int Exponent = 0;
    bool Negative = false;
};

}  // namespace

std::string FormatValue(long double value, std::string_view decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0L) return "0";

    const SignificantDigitsOf shown(value);
    std::string out;
    if (shown.Negative) out += '-';
    const bool fixed = shown.Exponent >= -5 && shown.Exponent < SignificantDigits;
    if (fixed) {
        AppendDigits(out, shown.Text(), decimalSeparator, shown.Exponent + 1);
    } else {
        AppendDigits(out, shown.Text(), decimalSeparator, 1);
        out += 'E';
        out += std::to_string(shown.Exponent);
    }
    return out;
}

long double ShownValue(long double value) {
    if (!std::isfinite(value) || value == 0.0L) return value;
    const SignificantDigitsOf shown(value);
    // At most 15 digits fit a 64-bit integer exactly, and every power of ten
    // up to 10^27 is exact in the extended format, so for every value a box
    // can show one correctly rounded division or multiplication turns the
    // digits into their number.
    long double digits = 0.0L;
    for (const char c : shown.Text()) digits = digits * 10.0L + (c - '0');
    const int scale = shown.Exponent - static_cast<int>(shown.Count - 1);
    long double power = 1.0L;
    for (int k = 0; k < (scale < 0 ? -scale : scale); ++k) power *= 10.0L;
    const long double magnitude = scale < 0 ? digits / power : digits * power;
    return shown.Negative ? -magnitude : magnitude;
}

}  // namespace stern
