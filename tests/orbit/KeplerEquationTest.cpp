#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "orbit/KeplerEquation.h"

namespace stern {
namespace {

// The reference works in quadruple precision, which keeps 26 of its 34
// digits where e = 1 and M = 1e-12 cancel E against sin E: binary128 in
// software natively, and the web build's own long double.
#ifdef __EMSCRIPTEN__
using Wide = long double;
Wide WideSin(Wide x) { return std::sin(x); }
const Wide WidePi = 3.14159265358979323846264338327950288L;
#else
__extension__ typedef __float128 Wide;
}  // namespace
}  // namespace stern
// libquadmath's, declared here: its header lies in GCC's own include folder,
// where clang-tidy does not look.
extern "C" stern::Wide sinq(stern::Wide);
extern "C" stern::Wide acosq(stern::Wide);
namespace stern {
namespace {
Wide WideSin(Wide x) { return sinq(x); }
const Wide WidePi = acosq(-1);
#endif

// The root of E - e sin E = M by bisection on [M - e, M + e], where
// f(E) = E - e sin E - M changes sign, to the last bit of Wide.
Wide BisectKepler(double meanAnomaly, double eccentricity) {
    const Wide m = meanAnomaly, e = eccentricity;
    Wide lo = m - e, hi = m + e;
    for (int k = 0; k < 400; ++k) {
        const Wide mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        if (mid - e * WideSin(mid) - m < 0) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

// |found - reference| within `ulps` units in the last place of the
// reference taken as a double, or of `scale` where that is larger.
void ExpectClose(Wide found, Wide reference, double ulps, double scale, const char* what) {
    const double magnitude = std::fmax(std::fabs(static_cast<double>(reference)), scale);
    const double error = std::fabs(static_cast<double>(found - reference));
    EXPECT_LE(error, ulps * DBL_EPSILON * magnitude)
        << what << ": found " << static_cast<double>(found) << ", reference "
        << static_cast<double>(reference);
}

struct KeplerCase {
    double M;
    double E;  // eccentricity
};

// The hard corners: e at and near 1 with M near 0, where the root has
// almost zero slope; M near pi and at the double nearest to it; tiny M;
// the series' limit |E| = 1; negative M.
const std::vector<KeplerCase>& HardCases() {
    static const std::vector<KeplerCase> cases = {
        {1e-18, 1.0},
        {1e-12, 1.0},
        {1e-9, 1.0},
        {1e-6, 1.0},
        {1e-3, 1.0},
        {0.1, 1.0},
        {1.0 - std::sin(1.0), 1.0},
        {0.15, 1.0},
        {0.5, 1.0},
        {1.0, 1.0},
        {3.0, 1.0},
        {3.141592653589793, 1.0},
        {3.141592, 1.0},
        {1e-12, 0.999},
        {1e-6, 0.999},
        {0.01, 0.999},
        {1e-9, 0.884},
        {0.2, 0.884},
        {2.0, 0.884},
        {3.1415926, 0.884},
        {1e-12, 0.5},
        {0.7, 0.5},
        {3.14159, 0.5},
        {0.3, 0.001},
        {2.5, 0.1},
        {1.0, 0.0},
        {-1e-12, 1.0},
        {-0.1, 1.0},
        {-3.141592653589793, 1.0},
        {-0.2, 0.884},
        {-2.9, 0.591},
    };
    return cases;
}

TEST(SolveKepler, MatchesBisectionAtTheHardCorners) {
    for (const KeplerCase& c : HardCases()) {
        SCOPED_TRACE(testing::Message() << "M = " << c.M << ", e = " << c.E);
        const double found = SolveReducedKepler(c.M, c.E);
        ExpectClose(found, BisectKepler(c.M, c.E), 4.0, 0.0, "E");
    }
}

// Every eccentricity the slider gives, e = k / 1000, across a half period.
TEST(SolveKepler, MatchesBisectionForEverySliderEccentricity) {
    const double anomalies[] = {1e-8, 0.003, 0.05, 0.4, 1.3, 2.2, 3.0, 3.14159};
    for (int k = 0; k <= 1000; k += 9) {
        const double e = k / 1000.0;
        for (const double m : anomalies) {
            SCOPED_TRACE(testing::Message() << "M = " << m << ", e = " << e);
            ExpectClose(SolveReducedKepler(m, e), BisectKepler(m, e), 4.0, 0.0, "E");
        }
    }
}

// Far from the first period, the reduction to [-pi, pi] may lose what the
// double M itself does not hold: a few units of M's last place.
TEST(SolveKepler, ReducesManyPeriods) {
    const KeplerCase cases[] = {
        {2.0 * 3.141592653589793 * 7 + 0.3, 0.884},
        {-2.0 * 3.141592653589793 * 7 - 0.3, 0.884},
        {6283.5, 0.99},
        {-6283.5, 1.0},
        {1e6 + 0.25, 0.5},
        {3.2, 1.0},
        {-3.2, 0.2},
    };
    for (const KeplerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "M = " << c.M << ", e = " << c.E);
        const KeplerSolution solution = SolveKepler(c.M, c.E);
        EXPECT_LE(std::fabs(solution.Reduced), 3.141592653589793);
        const Wide full = Wide(solution.Reduced) + Wide(solution.Turns) * 2 * WidePi;
        ExpectClose(full, BisectKepler(c.M, c.E), 8.0, std::fabs(c.M), "E");
    }
}

TEST(SolveKepler, CircleZeroAndTinyAnomalies) {
    EXPECT_EQ(SolveReducedKepler(0.0, 1.0), 0.0);
    EXPECT_EQ(SolveReducedKepler(0.0, 0.5), 0.0);
    EXPECT_EQ(SolveReducedKepler(1.25, 0.0), 1.25);
    EXPECT_EQ(SolveReducedKepler(-2.5, 0.0), -2.5);
    EXPECT_TRUE(std::isnan(SolveReducedKepler(NAN, 0.5)));
    // Below what the reference resolves: E^3 / 6 = M to the last bit.
    const double tiny = SolveReducedKepler(1e-300, 1.0);
    EXPECT_NEAR(tiny, std::cbrt(6e-300), 4.0 * DBL_EPSILON * tiny);
}

// The mean anomaly of a date: the fraction of a period since the nearest
// periastron, taken as 2 pi times it, also many periods away and before
// the passage.
TEST(MeanAnomalyAt, TakesWholePeriodsOffExactly) {
    struct DateCase {
        double Year;
        double Periastron;
        double Period;
    };
    const DateCase cases[] = {
        {2002.33, 2002.33, 16.05}, {2005.0, 2002.33, 16.05}, {1992.224, 2002.30, 15.9},
        {2009.606, 2002.30, 15.9}, {1994.3, 2002.3, 16.0},   {2002.3 + 8.0, 2002.3, 16.0},
        {-40000.0, 2002.3, 15.9},  {1e6, 2002.3, 15.9},      {1995.0, 2010.0, 10.0},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << " " << c.Periastron << " " << c.Period);
        // The same in Wide from the same rounded periods, as a check of the
        // reduction and of the angle.
        const double periods = (c.Year - c.Periastron) / c.Period;
        Wide fraction = Wide(periods);
        while (fraction > Wide(0.5)) fraction -= 1;
        while (fraction < Wide(-0.5)) fraction += 1;
        const double m = MeanAnomalyAt(c.Year, c.Periastron, c.Period);
        EXPECT_LE(std::fabs(m), 3.141592653589793);
        // Half a period is pi or -pi, the same place.
        Wide reference = 2 * WidePi * fraction;
        if (reference - Wide(m) > WidePi) reference -= 2 * WidePi;
        if (Wide(m) - reference > WidePi) reference += 2 * WidePi;
        ExpectClose(m, reference, 1.0, 0.0, "M");
    }
}

TEST(SineCosineOf, SeriesAgreeWithTheWideSine) {
    const double angles[] = {1e-200, 1e-9, 0.001, 0.3, 0.999999, 1.0, -0.5, -0.999};
    for (const double x : angles) {
        SCOPED_TRACE(x);
        const Wide wide = x;
        const Wide sine = WideSin(wide);
        const Wide cosine = WideSin(WidePi / 2 - wide);
        const SineCosine sc = SineCosineOf(x);
        ExpectClose(sc.Sin, sine, 1.0, 0.0, "sin");
        ExpectClose(sc.Cos, cosine, 1.0, 0.0, "cos");
        ExpectClose(AngleMinusSine(x), wide - sine, 2.0, 0.0, "E - sin E");
        ExpectClose(OneMinusCosine(x), 1 - cosine, 2.0, 0.0, "1 - cos E");
    }
}

}  // namespace
}  // namespace stern
