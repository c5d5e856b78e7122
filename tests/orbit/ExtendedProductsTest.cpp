#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "orbit/ExtendedProducts.h"

// Every routine of the double-only way against the long double expression
// it stands for, in whichever format this build's long double has: the
// 80-bit hardware format on the desktop, binary128 in WebAssembly.

namespace stern {
namespace {

using Real = long double;

// A double's bits (the web toolchain's library has no std::bit_cast yet).
std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The same double, bit for bit: zeros keep their sign; any NaN is a NaN.
::testing::AssertionResult SameDouble(double expected, double actual) {
    if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
    if (BitsOf(expected) == BitsOf(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << std::hexfloat << "expected " << expected << ", got " << actual;
}

// One case: (k1 d1 + k2 d2) + c, and its parts.
struct Sum {
    const char* Name;
    Real K1;
    double D1;
    Real K2;
    double D2;
    double C;
};

void ExpectEveryRoutineExact(const Sum& s) {
    const ExtendedConstant k1 = MakeExtendedConstant(s.K1), k2 = MakeExtendedConstant(s.K2);
    const SplitDouble d1 = Split(s.D1), d2 = Split(s.D2);
    EXPECT_TRUE(SameDouble(static_cast<double>(s.K1 * s.D1), ProductByDoubles(k1, d1)))
        << s.Name << ": k1 d1";
    EXPECT_TRUE(
        SameDouble(static_cast<double>(s.K1 * s.D1 + s.K2 * s.D2), DotByDoubles(k1, d1, k2, d2)))
        << s.Name << ": k1 d1 + k2 d2";
    EXPECT_TRUE(SameDouble(static_cast<double>((s.K1 * s.D1 + s.K2 * s.D2) + s.C),
                           DotPlusByDoubles(k1, d1, k2, d2, s.C)))
        << s.Name << ": (k1 d1 + k2 d2) + c";
    EXPECT_TRUE(
        SameDouble(static_cast<double>(Real(s.D1) - Real(s.C)), DifferenceByDoubles(s.D1, s.C)))
        << s.Name << ": d1 - c";
    // The hot path's routines are the same expressions.
    EXPECT_TRUE(
        SameDouble(static_cast<double>(s.K1 * s.D1 + s.K2 * s.D2), RoundedDot(k1, d1, k2, d2)))
        << s.Name << ": RoundedDot";
}

// Half-way points between doubles, reached by the product, by the sum and
// only beyond the 80-bit format's last bit; cancellations; zeros of either
// sign; the ends of the double range. Every constant is exact in the
// 80-bit format, so both builds test the same numbers.
constexpr Real One = 1.0L;
const Sum HardCases[] = {
    {"tie_to_even_down", One + 0x1p-53L, 1.0, 0.0L, 0.0, 0.0},
    {"tie_to_even_up", One + 0x3p-53L, 1.0, 0.0L, 0.0, 0.0},
    {"just_above_half", One + 0x1p-53L + 0x1p-63L, 1.0, 0.0L, 0.0, 0.0},
    {"just_below_half", One + 0x1p-53L - 0x1p-63L, 1.0, 0.0L, 0.0, 0.0},
    {"tie_made_by_the_product", One + 0x1p-27L, 1.0 + 0x1p-26, 0.0L, 0.0, 0.0},
    {"tie_made_by_the_sum", One, 1.0, 0x1p-53L, 1.0, 0.0},
    {"tie_beyond_the_80_bit_format", One, 1.0, 0x1p-53L * (One + 0x1p-47L), 1.0, 0.0},
    {"tie_made_by_c", One, 1.0, 0x1p-54L, 1.0, 0x1p-54},
    {"tie_below_a_power_of_two", One, 1.0, -0x1p-54L, 1.0, 0.0},
    {"tie_of_negative_values", -One - 0x1p-53L, 1.0, 0.0L, 0.0, -0x1p-60},
    {"exact_cancellation", One + 0x1p-60L, 3.0, -One, 3.0, 0.0},
    {"cancellation_to_zero", One, 2.5, -One, 2.5, 0.0},
    {"positive_zero", 0.0L, 1.0, 0.0L, -1.0, 0.0},
    {"negative_zero", -0.0L, 1.0, 0.0L, -1.0, -0.0},
    {"negative_zeros_only", 0.0L, -1.0, -0.0L, 1.0, -0.0},
    {"start_state_cosines", 0.57357643635104609610L, 2.7, 0.81915204428899178969L, -1.4, 1.59570},
    {"huge", 0x1p1000L, 0x1p20, One, 1.0, 0.0},
    {"tiny", 0x1p-1000L, 0x1p-60, One, 0x1p-1070, 0.0},
    {"subnormal_result", 0x1p-1060L, 0x1p-4, 0.0L, 0.0, 0.0},
    {"infinity", One, INFINITY, One, 1.0, 0.0},
    {"not_a_number", One, NAN, One, 1.0, 0.0},
    {"largest_double", One, 0x1.fffffffffffffp1023, One, -0x1.fffffffffffffp1023, 0.0},
    // Unit constants, as at a zero angle: k1 d1 + k2 d2 is exact and u + c
    // decides, on a half-way point or just beside it.
    {"unit_tie_to_even_up", One, 1.0 + 0x1p-52, 0.0L, 5.0, 0x1p-53},
    {"unit_tie_to_even_down", One, 1.0, 0.0L, -5.0, 0x1p-53},
    {"unit_tie_of_negated_values", -One, 1.0 + 0x1p-52, -0.0L, 3.0, -0x1p-53},
    {"unit_tie_below_a_power_of_two", One, 2.0, 0.0L, 1.0, -0x1p-53},
    {"unit_tie_by_the_second_constant", 0.0L, 7.0, One, 1.0 + 0x1p-52, 0x1p-53},
    {"unit_tie_after_exact_cancellation", One, 3.0, -One, 1.0 + 0x1p-52, 0x1p-53},
    {"unit_tie_of_far_apart_parts", One, 0x1p40, 0.0L, 1.0, 0x1p-13},
    {"unit_tie_at_the_checked_range_top", One, 0x1p899, 0.0L, 1.0, 0x1p846},
    {"unit_tie_beyond_the_checked_range", One, 0x1p901, 0.0L, 1.0, 0x1p848},
    {"unit_tie_beyond_the_checked_range_bottom", One, 0x1p-901, 0.0L, 1.0, 0x1p-954},
    {"unit_inexact_first_sum", One, 1.0, One, 0x1p-53, 0x1p-80},
    {"unit_beside_a_tie_beyond_the_80_bit_format", One, 1.0, 0.0L, 1.0, 0x1p-53 + 0x1p-105},
    {"unit_just_below_a_tie", One, 1.0, 0.0L, 1.0, 0x1p-53 - 0x1p-106},
    {"unit_zeros", One, 0.0, -0.0L, 2.0, -0.0},
    {"unit_negative_zeros", -One, 0.0, 0.0L, -2.0, -0.0},
    {"unit_infinity", One, INFINITY, 0.0L, 1.0, 1.0},
    {"unit_zero_times_infinity", One, 1.0, 0.0L, INFINITY, 0x1p-53},
};

TEST(ExtendedProducts, HardCasesRoundAsTheLongDoubleExpression) {
    for (const Sum& s : HardCases) ExpectEveryRoutineExact(s);
}

// Seeded random sums of the drawing's sizes and far beyond it, and sums
// steered onto half-way points: a random double plus half its last place,
// made by one product and broken up between the two, nudged by a few
// units of the long double's last place either way.
TEST(ExtendedProducts, SeededRandomSumsRoundAsTheLongDoubleExpression) {
    std::mt19937_64 random(20261216u);
    std::uniform_real_distribution<double> drawing(-30.0, 30.0), angle(0.0, 6.3);
    std::uniform_int_distribution<int> exponent(-60, 60), nudge(-3, 3);
    const auto longDoubleUlp = [](Real v) { return std::nextafter(v, INFINITY) - v; };
    for (int n = 0; n < 40000; ++n) {
        Sum s{"random", 0.0L, 0.0, 0.0L, 0.0, 0.0};
        switch (n % 4) {
            case 0:  // the drawing: cosines and sines times model units
                s = {"drawing",       std::cos(Real(angle(random))),
                     drawing(random), std::sin(Real(angle(random))),
                     drawing(random), drawing(random)};
                break;
            case 1:  // any magnitudes
                s = {"magnitudes",
                     std::ldexp(Real(drawing(random)), exponent(random)),
                     std::ldexp(drawing(random), exponent(random)),
                     std::ldexp(Real(drawing(random)), exponent(random)),
                     std::ldexp(drawing(random), exponent(random)),
                     std::ldexp(drawing(random), exponent(random))};
                break;
            default: {  // on a half-way point, or a few units beside it
                const double h = drawing(random);
                const Real half = Real(h) + Real(std::nextafter(h, INFINITY) - h) / 2;
                Real target = half;
                for (int k = nudge(random); k != 0; k += k > 0 ? -1 : 1) {
                    target =
                        k > 0 ? target + longDoubleUlp(target) : target - longDoubleUlp(target);
                }
                const double share = std::ldexp(drawing(random), -20);
                const double d = n % 4 == 2 ? 1.0 : 0.5;
                s = {"half_way", (target - Real(share)) / Real(d), d, One, share, 0.0};
                break;
            }
        }
        ExpectEveryRoutineExact(s);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << std::hexfloat << "case " << n << ": " << s.Name << " k1 " << s.K1
                          << " d1 " << s.D1 << " k2 " << s.K2 << " d2 " << s.D2 << " c " << s.C;
            return;
        }
    }
}

// Sums with unit constants, as at a zero node angle: u + c made to land
// exactly on a half-way point, on either side of a double of any size and
// sign, the parts close or far apart, u also as the exact difference of two
// products or taken by the second constant; and nudged a few units of c's
// last place off the point.
TEST(ExtendedProducts, SeededUnitSumsOnAndBesideHalfWayPointsRoundAsTheLongDoubleExpression) {
    std::mt19937_64 random(20261219u);
    std::uniform_real_distribution<double> share(-1.0, 1.0), drawing(-30.0, 30.0);
    std::uniform_int_distribution<int> exponent(-60, 60), nudge(-3, 3), layout(0, 3), coin(0, 1);
    int made = 0;
    for (int n = 0; n < 200000 && made < 20000; ++n) {
        const double s = std::ldexp(drawing(random), exponent(random));
        const double halfGap = (std::nextafter(s, coin(random) ? INFINITY : -INFINITY) - s) / 2;
        // u a multiple of the half gap, so that c = s + halfGap - u can be a
        // double; the cases where it is not are passed over.
        const double step = std::fabs(halfGap);
        const double u = std::round(share(random) * (s / step)) * step;
        const exact::Sum difference = exact::TwoSum(s, -u);
        const exact::Sum target = exact::TwoSum(difference.S, halfGap);
        if (difference.T != 0.0 || target.T != 0.0) continue;
        double c = target.S;
        for (int k = coin(random) ? 0 : nudge(random); k != 0; k += k > 0 ? -1 : 1) {
            c = std::nextafter(c, k > 0 ? INFINITY : -INFINITY);
        }
        Sum sum{"unit_half_way", One, u, 0.0L, drawing(random), c};
        switch (layout(random)) {
            case 0:  // -1 times -u, and a negative zero
                sum = {"unit_half_way_negated", -One, -u, -0.0L, drawing(random), c};
                break;
            case 1: {  // u as the difference of two products
                const double w = drawing(random);
                const exact::Sum uPlusW = exact::TwoSum(u, w);
                if (uPlusW.T == 0.0) sum = {"unit_half_way_difference", One, uPlusW.S, -One, w, c};
                break;
            }
            case 2:  // u taken by the second constant
                sum = {"unit_half_way_second", 0.0L, drawing(random), One, u, c};
                break;
            default:
                break;
        }
        ++made;
        ExpectEveryRoutineExact(sum);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << std::hexfloat << "case " << n << ": " << sum.Name << " k1 " << sum.K1
                          << " d1 " << sum.D1 << " k2 " << sum.K2 << " d2 " << sum.D2 << " c "
                          << sum.C;
            return;
        }
    }
    EXPECT_EQ(made, 20000) << "too few sums on half-way points";
}

}  // namespace
}  // namespace stern
