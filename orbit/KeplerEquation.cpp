#include "orbit/KeplerEquation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "orbit/Constants.h"

namespace stern {

namespace {

// Below this |E| the sine and cosine come from their series: E - sin E and
// 1 - cos E then keep their relative precision however small E is, which
// decides the root where e is near 1 and E near 0.
constexpr double SeriesLimit = 1.0;

// 1 / n!, for the series up to the terms that lie below 2^-64 of the first
// at |E| = 1.
constexpr long double InverseFactorial(int n) {
    long double value = 1.0L;
    for (int k = 2; k <= n; ++k) value /= static_cast<long double>(k);
    return value;
}

// The series' coefficients, highest first: 1/21!, 1/19!, ..., 1/3! and
// 1/20!, 1/18!, ..., 1/2!, rounded to double.
constexpr int SeriesTerms = 10;
constexpr std::array<double, SeriesTerms> OddCoefficients = [] {
    std::array<double, SeriesTerms> c{};
    for (int k = 0; k < SeriesTerms; ++k)
        c[static_cast<std::size_t>(k)] = static_cast<double>(InverseFactorial(21 - 2 * k));
    return c;
}();
constexpr std::array<double, SeriesTerms> EvenCoefficients = [] {
    std::array<double, SeriesTerms> c{};
    for (int k = 0; k < SeriesTerms; ++k)
        c[static_cast<std::size_t>(k)] = static_cast<double>(InverseFactorial(20 - 2 * k));
    return c;
}();

// c[0] z^9 - c[1] z^8 + ... + c[9] with alternating signs, by Horner's rule,
// ending on the positive last coefficient.
double AlternatingSeries(const std::array<double, SeriesTerms>& c, double z) {
    double sum = c[0];
    for (std::size_t k = 1; k < c.size(); ++k) sum = c[k] - z * sum;
    return sum;
}

// f(E) = E - e sin E - M and its first two derivatives, for E in [0, pi].
struct Residual {
    double F = 0.0;
    double Slope = 0.0;      // 1 - e cos E
    double Curvature = 0.0;  // e sin E
};

Residual Evaluate(double angle, double e, double m) {
    Residual r;
    if (angle < SeriesLimit) {
        // E - e sin E = (1 - e) E + e (E - sin E), 1 - e cos E likewise:
        // neither cancels at e = 1.
        const double oneMinusE = 1.0 - e;
        const double angleMinusSine = AngleMinusSine(angle);
        r.F = (oneMinusE * angle + e * angleMinusSine) - m;
        r.Slope = oneMinusE + e * OneMinusCosine(angle);
        r.Curvature = e * (angle - angleMinusSine);
    } else {
        const double sine = std::sin(angle);
        r.F = (angle - e * sine) - m;
        r.Slope = 1.0 - e * std::cos(angle);
        r.Curvature = e * sine;
    }
    return r;
}

// The root for 0 < m <= pi and 0 < e <= 1. f is convex on [0, pi] and
// E - m = e sin E lies in [0, e], which brackets the root; Halley's steps
// from a starter close to it converge in a few steps, and a step that would
// leave the bracket halves it instead. Every evaluated point narrows the
// bracket, so the iteration ends at the latest when no double lies inside;
// usually after a Halley step small enough to leave nothing to correct.
double SolvePositive(double m, double e) {
    constexpr double PiDouble = static_cast<double>(Pi);
    double lo = m;
    double hi = std::min(m + e, PiDouble);
    if (!(lo < hi)) return lo;
    // Near e = 1 and small M, E^3 / 6 = M is the leading order; elsewhere
    // Danby's M + 0.85 e.
    double angle = (e > 0.8 && m < 0.5) ? std::cbrt(6.0 * m / e) : m + 0.85 * e;
    if (!(angle > lo && angle < hi)) angle = lo + 0.5 * (hi - lo);
    double bestAngle = angle;
    double bestF = std::numeric_limits<double>::infinity();
    constexpr int MaxSteps = 200;
    for (int step = 0; step < MaxSteps; ++step) {
        const Residual r = Evaluate(angle, e, m);
        if (std::fabs(r.F) < bestF) {
            bestF = std::fabs(r.F);
            bestAngle = angle;
        }
        if (r.F == 0.0) break;
        if (r.F < 0.0) {
            lo = angle;
        } else {
            hi = angle;
        }
        const double newton = r.F / r.Slope;
        const double halley = r.F / (r.Slope - 0.5 * newton * r.Curvature);
        double next = angle - halley;
        if (next > lo && next < hi) {
            // Halley's error falls with the cube of the step: after a step
            // of 2^-20 of E it is far below E's last bit, and evaluating
            // there again would only confirm it.
            if (std::fabs(halley) <= 0x1p-20 * angle) return next;
        } else {
            next = lo + 0.5 * (hi - lo);
        }
        if (!(next > lo && next < hi) || next == angle) break;
        angle = next;
    }
    return bestAngle;
}

}  // namespace

double AngleMinusSine(double angle) {
    if (std::fabs(angle) >= SeriesLimit) return angle - std::sin(angle);
    const double z = angle * angle;
    return angle * z * AlternatingSeries(OddCoefficients, z);
}

double OneMinusCosine(double angle) {
    if (std::fabs(angle) >= SeriesLimit) return 1.0 - std::cos(angle);
    const double z = angle * angle;
    return z * AlternatingSeries(EvenCoefficients, z);
}

SineCosine SineCosineOf(double angle) {
    if (std::fabs(angle) >= SeriesLimit) return {std::sin(angle), std::cos(angle)};
    return {angle - AngleMinusSine(angle), 1.0 - OneMinusCosine(angle)};
}

double SolveReducedKepler(double meanAnomaly, double eccentricity) {
    if (!std::isfinite(meanAnomaly)) return std::numeric_limits<double>::quiet_NaN();
    if (meanAnomaly == 0.0 || eccentricity == 0.0) return meanAnomaly;
    // E(-M) = -E(M).
    if (meanAnomaly < 0.0) return -SolvePositive(-meanAnomaly, eccentricity);
    return SolvePositive(meanAnomaly, eccentricity);
}

KeplerSolution SolveKepler(double meanAnomaly, double eccentricity) {
    using Real = long double;
    constexpr double PiDouble = static_cast<double>(Pi);
    KeplerSolution solution;
    double reduced = meanAnomaly;
    if (std::fabs(meanAnomaly) > PiDouble && std::isfinite(meanAnomaly)) {
        const double turns = std::nearbyint(static_cast<double>(Real(meanAnomaly) / TwoPi));
        reduced = static_cast<double>(Real(meanAnomaly) - Real(turns) * TwoPi);
        reduced = std::clamp(reduced, -PiDouble, PiDouble);
        solution.Turns = static_cast<std::int64_t>(turns);
    }
    solution.Reduced = SolveReducedKepler(reduced, eccentricity);
    return solution;
}

double MeanAnomalyAt(double year, double periastronYear, double periodYears) {
    using Real = long double;
    const double periods = (year - periastronYear) / periodYears;
    // The fraction of a period since the nearest passage, exact.
    const double fraction = periods - std::nearbyint(periods);
    return static_cast<double>(TwoPi * Real(fraction));
}

}  // namespace stern
