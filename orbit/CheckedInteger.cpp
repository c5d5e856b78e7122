#include "CheckedInteger.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "CheckErrors.h"

namespace stern {

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum;
    if (__builtin_add_overflow(a, b, &sum)) throw IntegerOverflowError();
    return sum;
}

std::int32_t CheckedSubtract(std::int32_t a, std::int32_t b) {
    std::int32_t difference;
    if (__builtin_sub_overflow(a, b, &difference)) throw IntegerOverflowError();
    return difference;
}

std::int32_t CheckedNegate(std::int32_t a) { return CheckedSubtract(0, a); }

std::int32_t RoundToInt(long double value) {
    // 2^63 is exact in extended precision; the 64-bit range is [-2^63, 2^63).
    constexpr long double Limit64 = 9223372036854775808.0L;
    if (!(value >= -Limit64 && value < Limit64)) throw RangeCheckError();
    // The default rounding mode rounds to nearest with ties to even; the
    // program never changes it.
    const long double rounded = std::nearbyint(value);
    if (rounded < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<long double>(std::numeric_limits<std::int32_t>::max())) {
        throw RangeCheckError();
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace stern
