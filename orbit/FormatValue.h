#pragma once
// Number format of the value boxes.

#include <string>
#include <string_view>

namespace stern {

// The general format with at most 15 significant digits: trailing zeros
// dropped, no separator for whole numbers, an ASCII hyphen-minus for negative
// values. Fixed notation for values from 0.00001 up to 15 integer digits,
// otherwise a mantissa and "E" with the exponent (as in "1,5E-6").
// `decimalSeparator` is the user's (a comma on a German system).
std::string FormatValue(long double value, std::string_view decimalSeparator);

// The number that FormatValue(value) shows: `value` correctly rounded to 15
// significant digits, so that what is computed from a value box is computed
// from exactly what the user reads there.
long double ShownValue(long double value);

}  // namespace stern
