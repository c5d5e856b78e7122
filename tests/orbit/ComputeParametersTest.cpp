/*
 * These tests cover ComputeParameters, which turns the five integer slider positions into the
 * orbit elements stored in an OrbitState. It also returns the value texts shown beside the
 * sliders, written with the decimal separator it is given. Traced by the cases: eccentricity is
 * position/1000, the a box shows position × 0.000236, and the state's a is position/100. The
 * periastron angle is 2π minus position × π/1800, inclination is position × π/1800, and the node
 * angle's text is position/10 - 90. Integer steps that overflow throw IntegerOverflowError. Large
 * positions that do not overflow still give finite texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "orbit/CheckErrors.h"
#include "orbit/ComputeParameters.h"
#include "orbit/Constants.h"

namespace stern {
namespace {

struct TextsCase {
    const char* name;
    SliderPositions positions;
    ValueTexts expected;
};

TEST(ComputeParameters, ValueTextsAcrossTheSliderRanges) {
    const TextsCase cases[] = {
        {"start positions", {591, 270, 0, 550, 0}, {"0,591", "0,06372", "0", "55", "-90"}},
        {"solution positions", SolutionPositions, {"0,884", "0,124608", "66,3", "133,9", "228"}},
        {"lower ends", {0, 10, 0, 0, 0}, {"0", "0,00236", "0", "0", "-90"}},
        {"upper ends", {1000, 700, 3600, 1800, 3600}, {"1", "0,1652", "360", "180", "270"}},
        {"one step above the lower ends",
         {1, 11, 1, 1, 1},
         {"0,001", "0,002596", "0,1", "0,1", "-89,9"}},
    };
    for (const TextsCase& c : cases) {
        // A fresh state for each case, because ComputeParameters writes into the state it is
        // given.
        OrbitState state;
        EXPECT_EQ(ComputeParameters(c.positions, state, ","), c.expected) << c.name;
    }
}

TEST(ComputeParameters, TextsFollowTheDecimalSeparator) {
    OrbitState state;
    const ValueTexts texts = ComputeParameters(SliderPositions{}, state, ".");
    EXPECT_EQ(texts.Eccentricity, "0.591");
    EXPECT_EQ(texts.SemiMajorAxis, "0.06372");
}

TEST(ComputeParameters, ElementsAtTheStartPositions) {
    OrbitState state;
    ComputeParameters(SliderPositions{}, state, ",");
    // 591/1000 and 270/100 give the same double as the literals 0.591 and 2.7, so exact equality
    // holds.
    EXPECT_EQ(state.Eccentricity, 0.591);
    EXPECT_EQ(state.SemiMajorAxis, 2.7);
    // Position 0 of the periastron slider is exactly 2 pi (rounded to double).
    EXPECT_EQ(state.PeriastronAngle, static_cast<double>(TwoPi));
    EXPECT_EQ(state.Inclination, static_cast<double>(550.0L * Pi / 1800.0L));
    EXPECT_EQ(state.NodeAngle, 0.0);
    // b = a·sqrt(1 - e²). A tolerance is used because the computed value is only compared within
    // 1e-15 of this double expression.
    EXPECT_NEAR(state.SemiMinorAxis, 2.7 * std::sqrt(1.0 - 0.591 * 0.591), 1e-15);
}

TEST(ComputeParameters, DegenerateEccentricities) {
    OrbitState state;
    ComputeParameters({1000, 270, 0, 550, 0}, state, ",");
    // With e = 1, 1 - e² is exactly 0, so b is exactly 0. With e = 0, b equals a bit for bit.
    EXPECT_EQ(state.SemiMinorAxis, 0.0) << "e = 1 collapses the ellipse onto its major axis";
    ComputeParameters({0, 270, 0, 550, 0}, state, ",");
    EXPECT_EQ(state.SemiMinorAxis, state.SemiMajorAxis) << "e = 0 is a circle";
}

TEST(ComputeParameters, AnglesTurnAgainstTheShownSense) {
    OrbitState state;
    ComputeParameters({591, 270, 900, 1800, 900}, state, ",");
    // 900 steps are 90°, so the periastron angle is 2π - π/2. The inclination is 1800 × π/1800 =
    // π. The node angle is -(900/10)° = -π/2, the negative of the shown 0° plus 90°.
    EXPECT_EQ(state.PeriastronAngle, static_cast<double>(Pi * 3.0L / 2.0L));  // 360 - 90 deg
    EXPECT_EQ(state.Inclination, static_cast<double>(Pi));
    EXPECT_EQ(state.NodeAngle, static_cast<double>(-Pi / 2.0L));  // -(0 deg + 90 deg)
}

TEST(ComputeParameters, OverflowingIntegerStepsRaiseOverflow) {
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    OrbitState state;
    // Min in the third or fifth slider makes an integer step overflow. The first, second and
    // fourth sliders take Min-free values here, so the throw comes from those two sliders.
    EXPECT_THROW(ComputeParameters({591, 270, Min, 550, 0}, state, ","), IntegerOverflowError);
    EXPECT_THROW(ComputeParameters({591, 270, 0, 550, Min}, state, ","), IntegerOverflowError);
}

TEST(ComputeParameters, FarOutsideTheRangesNothingFailsAndTextsStayFinite) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    OrbitState state;
    const ValueTexts texts = ComputeParameters({Max, Max, Max, Max, -Max}, state, ",");
    // Max/1000 gives "2147483,647". For the node, -Max/10 - 90 = -214748364.7 - 90 = -214748454.7.
    EXPECT_EQ(texts.Eccentricity, "2147483,647");
    EXPECT_EQ(texts.NodeAngle, "-214748454,7");
    // With e > 1, 1 - e² is negative, so its square root is NaN, not an exception.
    EXPECT_TRUE(std::isnan(state.SemiMinorAxis)) << "e > 1 has no real minor axis";
}

}  // namespace
}  // namespace stern
