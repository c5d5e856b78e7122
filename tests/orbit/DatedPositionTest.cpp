// The dated model position and radial velocity against the standard
// astrometric orbit (StandardOrbit.h), and the line-of-sight velocity as the
// slope of its depth in time.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "StandardOrbit.h"
#include "orbit/ComputeParameters.h"
#include "orbit/DatedPosition.h"
#include "orbit/RadialVelocity.h"

namespace stern {
namespace {

using namespace standard_orbit;

// One orbit to test: slider positions for the shape, plus the period in years and the periastron
// year that date it.
struct DatedCase {
    const char* Name;
    SliderPositions Positions;
    double Period;
    double Periastron;
};

// The cases cover the tip's solution, the start positions, a face-on circle (e and inclination
// both 0), an edge-on orbit (900 steps, 90°), and positions one step below the upper ends.
const DatedCase Cases[] = {
    {"tip", SolutionPositions, 16.05, 2002.33},
    {"tip, other timing", SolutionPositions, 12.5, 1997.1},
    {"start", SliderPositions{}, 20.0, 2000.0},
    {"circle, face-on", {0, 300, 0, 0, 0}, 10.0, 2005.0},
    {"edge-on", {500, 400, 1234, 900, 777}, 24.99, 1995.0},
    {"steep, turned", {970, 650, 3599, 1799, 3599}, 15.9, 2002.3},
};

// The years include periastron itself, moments just around it, and years several periods away in
// both directions, to exercise the reduction of the mean anomaly.
const double Years[] = {1992.224, 1999.465, 2002.0, 2002.33, 2002.4, 2009.606, 1960.5, 2100.25};

// Builds the state the view would hold: elements from the sliders, then the pixel origin set. The
// value texts are discarded.
OrbitState StateAt(const SliderPositions& positions) {
    OrbitState state;
    ComputeParameters(positions, state, ",");
    SetPixelOrigin(state);
    return state;
}

TEST(DatedSkyPoint, IsTheStandardAstrometricOrbitOfTheShownElements) {
    for (const DatedCase& c : Cases) {
        const OrbitState state = StateAt(c.Positions);
        const OrbitProjection projection = MakeOrbitProjection(state);
        // The third timing value is the distance in parsecs. It does not affect the angular
        // offsets, so one value serves here.
        const OrbitTiming timing{c.Period, c.Periastron, 8000.0};
        const Elements el = ShownElements(c.Positions);
        for (const double year : Years) {
            SCOPED_TRACE(testing::Message() << c.Name << ", " << year);
            const DatedAnomaly anomaly = AnomalyAt(state, timing, year);
            // The dated point is taken back to a milliarcsecond offset from the focus. It must
            // match the standard orbit's RA and Dec to 1e-9 mas.
            const SkyOffsetMas found =
                OffsetFromFocusMas(projection, DatedSkyPoint(projection, state, anomaly.Trig));
            const Standard expected = StandardOrbit(el, c.Period, c.Periastron, year);
            EXPECT_NEAR(found.Ra, static_cast<double>(expected.Ra), 1e-9);
            EXPECT_NEAR(found.Dec, static_cast<double>(expected.Dec), 1e-9);
        }
    }
}

// The velocity as the slope of the depth: R0 turns mas into AU, a central
// difference of a thousandth of a day into km/s.
TEST(RadialVelocityKms, IsTheSlopeOfTheStandardOrbitsDepth) {
    // One mas seen from one parsec spans 1e-3 AU, that is, 149597870.7/1000 km. A Julian year is
    // 365.25 × 86400 = 31557600 s. The step is a thousandth of a day, expressed in years.
    const Real kmPerMasAtParsec = 149597870.7L / 1000.0L;
    const Real secondsPerYear = 31557600.0L;
    const Real step = 1e-3L / 365.25L;
    for (const DatedCase& c : Cases) {
        const OrbitState state = StateAt(c.Positions);
        // Three distances check that the velocity scales linearly with R0.
        for (const double distance : {7000.0, 8000.0, 11990.0}) {
            const OrbitTiming timing{c.Period, c.Periastron, distance};
            const VelocityModel model = MakeVelocityModel(state, timing);
            // The velocity takes a as its box shows it, to 15 digits.
            const Elements el = ShownElements(c.Positions);
            for (const double year : Years) {
                SCOPED_TRACE(testing::Message() << c.Name << ", R0 " << distance << ", " << year);
                const Real later = StandardOrbit(el, c.Period, c.Periastron, year + step).Depth;
                const Real earlier = StandardOrbit(el, c.Period, c.Periastron, year - step).Depth;
                // The depth slope in mas per year, times R0 in pc and km per mas at one parsec,
                // gives km per year; dividing by seconds per year gives km/s. The absolute 1e-6
                // lets cases with nearly zero slope, such as the face-on circle, pass.
                const Real slope =
                    (later - earlier) / (2 * step) * distance * kmPerMasAtParsec / secondsPerYear;
                const double found = RadialVelocityKms(model, AnomalyAt(state, timing, year));
                EXPECT_NEAR(found, static_cast<double>(slope),
                            static_cast<double>(1e-6L * std::fabs(slope)) + 1e-6);
            }
        }
    }
}

// v = K (cos(omega + nu) + e cos omega) with nu from atan2, as written in
// the textbooks, at the tip's shape.
TEST(RadialVelocityKms, IsTheTextbookFormulaOfTheTrueAnomaly) {
    const OrbitState state = StateAt(SolutionPositions);
    const OrbitTiming timing{15.9, 2002.3, 8000.0};
    const VelocityModel model = MakeVelocityModel(state, timing);
    const Elements el = ShownElements(SolutionPositions);
    // The box's a times R0 in parsecs gives AU, and AU times 149597870.7 gives km.
    const Real a = 0.124608L * 8000.0L * 149597870.7L;  // km
    // K = 2πa·sin i / (P·sqrt(1 - e²)), with P in seconds, so K is in km/s.
    const Real k = 2 * 3.14159265358979323846264338327950288L * a * std::sin(el.I) /
                   (15.9L * 31557600.0L * std::sqrt(1 - el.E * el.E));
    for (const double year : Years) {
        // Mean anomaly M = 2π(t - T)/P, left unreduced for the years far from T.
        const Real m = 2 * 3.14159265358979323846264338327950288L * (year - 2002.3L) / 15.9L;
        const Real anomaly = EccentricAnomaly(m, el.E);
        // The half-angle atan2 form gives the true anomaly without losing its quadrant anywhere on
        // the orbit.
        const Real nu = 2 * std::atan2(std::sqrt(1 + el.E) * std::sin(anomaly / 2),
                                       std::sqrt(1 - el.E) * std::cos(anomaly / 2));
        const Real expected = k * (std::cos(el.Omega + nu) + el.E * std::cos(el.Omega));
        EXPECT_NEAR(RadialVelocityKms(model, AnomalyAt(state, timing, year)),
                    static_cast<double>(expected), static_cast<double>(1e-7L * std::fabs(expected)))
            << year;
    }
}

// The sense of motion: with the drawn parameter increasing, the dated point
// would run the other way round the ellipse.
TEST(DatedSkyPoint, RunsAgainstTheDrawnParameter) {
    const OrbitState state = StateAt(SolutionPositions);
    const OrbitProjection projection = MakeOrbitProjection(state);
    const OrbitTiming timing{16.0, 2002.0, 8000.0};
    // 2002.1 falls a tenth of a year after periastron, so the eccentric anomaly lies between 0 and
    // π and is positive.
    const DatedAnomaly soon = AnomalyAt(state, timing, 2002.1);
    EXPECT_GT(soon.E, 0.0);
    const SkyPoint dated = DatedSkyPoint(projection, state, soon.Trig);
    // The point at parameter -E: x = a·cos E and y = -b·sin E. Exact equality requires
    // DatedSkyPoint to project this same pair.
    const SkyPoint atMinusE = ProjectOrbitPoint(projection, state.SemiMajorAxis * soon.Trig.Cos,
                                                -state.SemiMinorAxis * soon.Trig.Sin);
    EXPECT_EQ(dated.X, atMinusE.X);
    EXPECT_EQ(dated.Y, atMinusE.Y);
}

TEST(ComputeTiming, HundredthsOfTheSliders) {
    // Period and periastron are hundredths of years, so 1590 gives 15.9 and 200230 gives 2002.3.
    // The distance slider gives parsecs at ten per step, so 800 gives 8000.
    EXPECT_EQ(ComputeTiming(TimingTipPositions), (OrbitTiming{15.9, 2002.3, 8000.0}));
    EXPECT_EQ(ComputeTiming({1000, 199500, 500}), (OrbitTiming{10.0, 1995.0, 5000.0}));
    EXPECT_EQ(ComputeTiming({2500, 201000, 1200}), (OrbitTiming{25.0, 2010.0, 12000.0}));
    EXPECT_EQ(ComputeTiming({1601, 200233, 817}), (OrbitTiming{16.01, 2002.33, 8170.0}));
}

TEST(FormatTiming, BothDecimalsFromTheHundredths) {
    EXPECT_EQ(FormatTiming(TimingTipPositions, ","),
              (TimingValueTexts{"15,90", "2002,30", "8,00"}));
    EXPECT_EQ(FormatTiming({1000, 199500, 500}, "."),
              (TimingValueTexts{"10.00", "1995.00", "5.00"}));
    // The separator is a string, so a multibyte one such as U+066B is copied whole between the
    // integer part and the hundredths.
    EXPECT_EQ(FormatTiming({2500, 201000, 1205}, "\u066B"),
              (TimingValueTexts{"25\u066B00", "2010\u066B00", "12\u066B05"}));
    const std::pair<std::int32_t, const char*> edges[] = {
        {0, "0,00"}, {7, "0,07"}, {-5, "-0,05"}, {-1234, "-12,34"}, {INT32_MIN, "-21474836,48"}};
    for (const auto& [hundredths, expected] : edges) {
        std::string text;
        AppendHundredths(text, hundredths, ",");
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace stern
