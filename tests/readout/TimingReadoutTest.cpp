// The time view's readout against an independent computation: the standard
// astrometric orbit of the shown elements for the positions, the textbook
// radial velocity of the true anomaly, and plain sums in long double.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../orbit/StandardOrbit.h"
#include "../support/HeapCount.h"
#include "SliderSets.h"
#include "readout/TimingReadout.h"
#include "readout/TimingReadoutText.h"

namespace stern {
namespace {

using namespace standard_orbit;
constexpr Real TwoPiReal = 2 * 3.14159265358979323846264338327950288L;

// The mean distance of the measured positions from the standard orbit's
// positions at their dates, in mas; with `reversed`, for S2 running the
// other way round the same ellipse (each date mirrored about T).
Real IndependentTimingDeviation(const SliderPositions& shape, Real period, Real periastron,
                                bool reversed = false) {
    const Elements el = ShownElements(shape);
    Real sum = 0;
    for (const AstrometricPoint& row : MeasuredAstrometry()) {
        const Real year = reversed ? 2 * periastron - row.Epoch : Real(row.Epoch);
        const Standard model = StandardOrbit(el, period, periastron, year);
        sum += std::hypot(model.Ra - row.RaMas, model.Dec - row.DecMas);
    }
    return sum / MeasuredAstrometry().size();
}

struct VelocityFit {
    Real MeanDeviation = 0;
    int Within = 0;
};

// v = K (cos(omega + nu) + e cos omega), K = 2 pi a sin i / (P sqrt(1 - e^2)),
// a in km = a'' R0 AU, nu from atan2.
VelocityFit IndependentVelocityFit(const SliderPositions& shape, Real period, Real periastron,
                                   Real distanceParsec) {
    const Elements el = ShownElements(shape);
    const Real a = el.A / 1000 * distanceParsec * 149597870.7L;
    const Real k =
        TwoPiReal * a * std::sin(el.I) / (period * 31557600.0L * std::sqrt(1 - el.E * el.E));
    VelocityFit fit;
    for (const RadialVelocityPoint& row : MeasuredRadialVelocities()) {
        const Real anomaly = EccentricAnomaly(TwoPiReal * (row.Epoch - periastron) / period, el.E);
        const Real nu = 2 * std::atan2(std::sqrt(1 + el.E) * std::sin(anomaly / 2),
                                       std::sqrt(1 - el.E) * std::cos(anomaly / 2));
        const Real v = k * (std::cos(el.Omega + nu) + el.E * std::cos(el.Omega));
        const Real miss = std::fabs(v - row.VelocityKms);
        fit.MeanDeviation += miss;
        if (miss <= row.ErrorKms) ++fit.Within;
    }
    fit.MeanDeviation /= MeasuredRadialVelocities().size();
    return fit;
}

struct TimingCase {
    const char* Name;
    TimingPositions Positions;
};

// The tip, a year off in P either way, 0,3 off in T either way, and R0 at 7
// and 9 kpc.
const TimingCase Cases[] = {
    {"tip", TimingTipPositions},       {"P - 1", {1490, 200230, 800}},
    {"P + 1", {1690, 200230, 800}},    {"T - 0,3", {1590, 200200, 800}},
    {"T + 0,3", {1590, 200260, 800}},  {"R0 7 kpc", {1590, 200230, 700}},
    {"R0 9 kpc", {1590, 200230, 900}}, {"P 16,05, T 2002,33", {1605, 200233, 800}},
    {"start", TimingPositions{}},
};

TEST(TimingReadout, EqualsTheIndependentComputation) {
    const OrbitState tip = testing::StateAt(SolutionPositions);
    TimingReadout readout;
    for (const TimingCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const OrbitTiming timing = ComputeTiming(c.Positions);
        const TimingValues& values = readout.Update(tip, timing);
        const Real deviation = IndependentTimingDeviation(SolutionPositions, timing.PeriodYears,
                                                          timing.PeriastronYear);
        EXPECT_NEAR(values.TimingDeviationMas, static_cast<double>(deviation), 1e-9);
        const VelocityFit fit = IndependentVelocityFit(
            SolutionPositions, timing.PeriodYears, timing.PeriastronYear, timing.DistanceParsec);
        EXPECT_NEAR(values.VelocityDeviationKms, static_cast<double>(fit.MeanDeviation), 1e-6);
        EXPECT_EQ(values.VelocitiesWithinErrors, fit.Within);
        // (a'' R0)^3 / P^2 with the box's a'' = 0,124608.
        const Real au = 0.124608L * timing.DistanceParsec;
        EXPECT_NEAR(values.MassSolar,
                    static_cast<double>(au * au * au / (timing.PeriodYears * timing.PeriodYears)),
                    1e-6 * values.MassSolar);
        RecordProperty(std::string(c.Name) + " mas", std::to_string(values.TimingDeviationMas));
        RecordProperty(std::string(c.Name) + " km/s", std::to_string(values.VelocityDeviationKms));
    }
}

// What the student is to find: the dates fit best near the tip, visibly
// worse a year or 0,3 off, and the velocities best near 8 kpc.
TEST(TimingReadout, TipFitsTheDatesAndTheVelocities) {
    const OrbitState tip = testing::StateAt(SolutionPositions);
    TimingReadout readout;
    const TimingValues best = readout.Update(tip, ComputeTiming(TimingTipPositions));
    EXPECT_LT(best.TimingDeviationMas, 4.5);
    EXPECT_GT(best.VelocitiesWithinErrors, 18) << "most of the 36";
    EXPECT_NEAR(best.MassSolar / 1e6, 3.9, 0.05);
    const TimingPositions offTiming[] = {
        {1490, 200230, 800}, {1690, 200230, 800}, {1590, 200200, 800}, {1590, 200260, 800}};
    for (const TimingPositions& off : offTiming) {
        EXPECT_GT(readout.Update(tip, ComputeTiming(off)).TimingDeviationMas,
                  best.TimingDeviationMas + 1.0)
            << off.Period << " " << off.PeriastronTime;
    }
    for (const TimingPositions& off : {TimingPositions{1590, 200230, 700}, {1590, 200230, 900}}) {
        EXPECT_GT(readout.Update(tip, ComputeTiming(off)).VelocityDeviationKms,
                  best.VelocityDeviationKms + 30.0)
            << off.Distance;
    }
}

// The sense of motion is the data's: run the other way round the ellipse,
// S2 would be tens of mas from its measured dates.
TEST(TimingReadout, TheOtherSenseOfMotionMissesTheDates) {
    const Real other = IndependentTimingDeviation(SolutionPositions, 15.9L, 2002.3L, true);
    EXPECT_GT(other, 20.0L);
}

// The solutions are kept while e, P and T stay: a step of another slider
// gives what a fresh readout gives, and so does a step of e after it.
TEST(TimingReadout, KeptSolutionsGiveWhatAFreshReadoutGives) {
    const OrbitTiming timing = ComputeTiming(TimingTipPositions);
    TimingReadout kept;
    kept.Update(testing::StateAt(SolutionPositions), timing);
    const SliderPositions steps[] = {
        {884, 528, 664, 1339, 3180}, {884, 540, 664, 1200, 3000}, {885, 540, 664, 1200, 3000}};
    for (const SliderPositions& step : steps) {
        const OrbitState state = testing::StateAt(step);
        TimingReadout fresh;
        EXPECT_EQ(kept.Update(state, timing), fresh.Update(state, timing));
        for (std::size_t k = 0; k < MeasuredPositionCount; ++k) {
            EXPECT_EQ(kept.DatedPoints()[k].X, fresh.DatedPoints()[k].X);
            EXPECT_EQ(kept.DatedPoints()[k].Y, fresh.DatedPoints()[k].Y);
        }
    }
    const OrbitTiming later{timing.PeriodYears, timing.PeriastronYear + 0.01,
                            timing.DistanceParsec};
    const OrbitState state = testing::StateAt(SolutionPositions);
    TimingReadout fresh;
    EXPECT_EQ(kept.Update(state, later), fresh.Update(state, later));
}

TEST(TimingReadout, FiniteUpToTheParabola) {
    TimingReadout readout;
    for (const testing::NamedSliders& set : testing::EdgeSliderSets()) {
        const TimingValues& values =
            readout.Update(testing::StateAt(set.Positions), ComputeTiming(TimingTipPositions));
        EXPECT_TRUE(std::isfinite(values.TimingDeviationMas)) << set.Name;
        EXPECT_FALSE(std::isnan(values.VelocityDeviationKms)) << set.Name;
    }
}

TEST(FormatTimingReadout, TheTipUnderBothSeparators) {
    TimingReadout readout;
    const TimingValues& values =
        readout.Update(testing::StateAt(SolutionPositions), ComputeTiming(TimingTipPositions));
    std::string text;
    FormatTimingReadout(values, TimingTipPositions, ",", text);
    EXPECT_EQ(text,
              "Abweichung der Zeitpunkte: 4,1 mas\nAbweichung der Geschwindigkeiten: 59 km/s\n"
              "Umlaufzeit: 15,90 Jahre\nEntfernung R\u2080: 8,00 kpc\n"
              "Masse des Schwarzen Lochs: 3,9 Mio. Sonnenmassen");
    TimingReadoutWords english;
    english.TimingDeviation = "Timing deviation:";
    english.Years = "years";
    FormatTimingReadout(values, TimingTipPositions, ".", text, english);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Timing deviation: 4.1 mas");
    EXPECT_NE(text.find("Umlaufzeit: 15.90 years\n"), std::string::npos) << text;
}

TEST(TimingReadout, AllocatesNothingPerUpdate) {
    TimingReadout readout;
    std::string text;
    text.reserve(TimingReadoutTextCapacity);
    const OrbitState tip = testing::StateAt(SolutionPositions);
    readout.Update(tip, ComputeTiming(TimingTipPositions));
    const long before = testing::HeapAllocations();
    for (const TimingCase& c : Cases) {
        FormatTimingReadout(readout.Update(tip, ComputeTiming(c.Positions)), c.Positions, ",",
                            text);
    }
    EXPECT_EQ(testing::HeapAllocations(), before);
}

}  // namespace
}  // namespace stern
