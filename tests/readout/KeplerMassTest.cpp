// Kepler's third law with R0 = 8248.6 pc and P = 16.0455 yr, from the
// number the value box shows.

#include <gtest/gtest.h>

#include "SliderSets.h"
#include "readout/KeplerMass.h"

namespace stern {
namespace {

TEST(KeplerMass, AtTheShownSemiMajorAxisEqualsTheHandComputedValues) {
    // (a'' * 8248.6)^3 / 16.0455^2, worked out by hand for the box's numbers.
    struct Case {
        const char* Name;
        SliderPositions Positions;
        double Expected;
    } const cases[] = {
        {"tip, a'' = 0,124608", SolutionPositions, 4217664.19},
        {"start, a'' = 0,06372", SliderPositions{}, 563977.169},
        {"smallest a, a'' = 0,00236", {591, 10, 0, 550, 0}, 28.65300863767},
        {"largest a, a'' = 0,1652", {591, 700, 0, 550, 0}, 9827981.96},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(KeplerMass(testing::StateAt(c.Positions)), c.Expected, c.Expected * 1e-9)
            << c.Name;
    }
}

TEST(KeplerMass, WithTheStudentsDistanceAndPeriod) {
    // (0,124608 R0)^3 / 15,9^2 at the tip's axis, by hand.
    struct Case {
        long double DistanceParsec;
        double Expected;
    } const cases[] = {{8000.0L, 3918442.5958}, {7000.0L, 2625050.4109}, {9000.0L, 5579188.7741}};
    for (const Case& c : cases) {
        EXPECT_NEAR(KeplerMass(0.124608L, c.DistanceParsec, 15.9L), c.Expected, c.Expected * 1e-9)
            << c.DistanceParsec;
    }
}

TEST(KeplerMass, GrowsWithTheCubeOfTheAxis) {
    EXPECT_NEAR(KeplerMass(0.2L) / KeplerMass(0.1L), 8.0, 1e-12);
    EXPECT_DOUBLE_EQ(KeplerMass(0.0L), 0.0);
}

}  // namespace
}  // namespace stern
