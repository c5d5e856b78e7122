/*
 * These tests pin down the orbit code's checked integer arithmetic. RoundToInt rounds a long
 * double to the nearest 32-bit integer, sending ties to the even neighbour. It throws
 * RangeCheckError when the rounded value falls outside the int32 range, or when the input is
 * infinite or NaN. CheckedAdd, CheckedSubtract and CheckedNegate throw IntegerOverflowError only
 * when the exact result leaves the range, and an in-range result is exact even when an
 * intermediate step seems to overflow. The last test fixes the German messages that the two error
 * types carry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "orbit/CheckErrors.h"
#include "orbit/CheckedInteger.h"

namespace stern {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

struct RoundCase {
    const char* name;
    long double value;
    std::int32_t expected;
};

TEST(RoundToInt, RoundsToNearestWithTiesToEven) {
    const RoundCase cases[] = {
        {"zero", 0.0L, 0},
        {"half down to even zero", 0.5L, 0},
        {"one and a half up to two", 1.5L, 2},
        {"two and a half down to two", 2.5L, 2},
        {"negative half to zero", -0.5L, 0},
        {"negative one and a half", -1.5L, -2},
        {"negative two and a half", -2.5L, -2},
        {"just below a half", 0.49999999999999999L, 0},
        {"just above a half", 0.50000000000000001L, 1},
        {"largest 32-bit value", 2147483647.4L, Max},
        {"smallest 32-bit value by an even tie", -2147483648.5L, Min},
    };
    for (const RoundCase& c : cases) EXPECT_EQ(RoundToInt(c.value), c.expected) << c.name;
}

TEST(RoundToInt, RaisesRangeErrorOutsideThe32BitRange) {
    // Range is checked after rounding: 2147483647.5 ties to 2^31, one past Max, so it throws even
    // though it is below 2^31.
    const long double cases[] = {
        2147483647.5L,   // the even tie is 2^31
        -2147483649.0L,  // one below the range
        1e30L,           // beyond 64 bits as well
        -1e30L,
        std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN(),
    };
    for (const long double value : cases) {
        EXPECT_THROW(RoundToInt(value), RangeCheckError) << static_cast<double>(value);
    }
}

TEST(CheckedInteger, RaisesOverflowOnlyWhenTheResultLeavesTheRange) {
    EXPECT_EQ(CheckedAdd(Max - 1, 1), Max);
    EXPECT_EQ(CheckedAdd(Min, Max), -1);
    // 3600 - (Min + 3601) = -Min - 1 = 2^31 - 1, exactly Max.
    EXPECT_EQ(CheckedSubtract(3600, Min + 3601), Max);
    // -Max is Min + 1. Min has no positive counterpart, so negating it throws.
    EXPECT_EQ(CheckedNegate(Max), Min + 1);
    EXPECT_THROW(CheckedAdd(Max, 1), IntegerOverflowError);
    EXPECT_THROW(CheckedAdd(Min, -1), IntegerOverflowError);
    // 3600 - Min = 2^31 + 3600, which is past Max.
    EXPECT_THROW(CheckedSubtract(3600, Min), IntegerOverflowError);
    EXPECT_THROW(CheckedNegate(Min), IntegerOverflowError);
}

TEST(CheckErrors, CarryTheProgramsMessages) {
    EXPECT_STREQ(RangeCheckError().what(), "Fehler bei Bereichsprüfung");
    EXPECT_STREQ(IntegerOverflowError().what(), "Integerüberlauf");
}

}  // namespace
}  // namespace stern
