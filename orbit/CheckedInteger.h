#pragma once
// Checked integer arithmetic and the rounding of reals to pixel coordinates.

#include <cstdint>

namespace stern {

// a + b, or IntegerOverflowError when the sum leaves the 32-bit range.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);
// a - b, or IntegerOverflowError.
std::int32_t CheckedSubtract(std::int32_t a, std::int32_t b);
// -a, or IntegerOverflowError (only for the most negative value).
std::int32_t CheckedNegate(std::int32_t a);

// Rounds to the nearest integer, halves to the even neighbour, into 64 bits,
// then requires the 32-bit signed range. NaN, infinities and values outside
// either range raise RangeCheckError.
std::int32_t RoundToInt(long double value);

}  // namespace stern
