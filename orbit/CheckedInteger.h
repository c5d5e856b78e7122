#pragma once
// Checked integer arithmetic and the rounding of reals to pixel coordinates.
// Inline: they run several times for every vertex of every redraw.

#include <cmath>
#include <cstdint>

#include "CheckErrors.h"

namespace stern {

// a + b, or IntegerOverflowError when the sum leaves the 32-bit range.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum)) throw IntegerOverflowError();
    return sum;
}

// a - b, or IntegerOverflowError.
inline std::int32_t CheckedSubtract(std::int32_t a, std::int32_t b) {
    std::int32_t difference;
    if (__builtin_sub_overflow(a, b, &difference)) throw IntegerOverflowError();
    return difference;
}

// -a, or IntegerOverflowError (only for the most negative value).
inline std::int32_t CheckedNegate(std::int32_t a) { return CheckedSubtract(0, a); }

// Rounds to the nearest integer, halves to the even neighbour, and requires
// the 32-bit signed range; NaN, infinities and everything whose rounding lies
// outside raise RangeCheckError.
inline std::int32_t RoundToInt(long double value) {
    // Exactly the values that round into [-2^31, 2^31 - 1] with ties to even:
    // -2^31 - 0.5 rounds up to the even -2^31, 2^31 - 0.5 up to 2^31.
    if (!(value >= -2147483648.5L && value < 2147483647.5L)) throw RangeCheckError();
    // llrint rounds in the current mode, which the program never changes
    // from the default: to nearest, ties to even, into 64 bits. Built
    // without errno for maths functions, it is a single x87 store, where a
    // cast of a rounded value would switch the control word twice per pixel.
    return static_cast<std::int32_t>(std::llrint(value));
}

}  // namespace stern
