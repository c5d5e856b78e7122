#pragma once
// The model's radial velocity of S2 at a date, from the five elements, the
// period and the distance R0, which turns the angular size of the orbit
// into kilometres.

#include "orbit/DatedPosition.h"

namespace stern {

// One astronomical unit in km (IAU 2012) and the Julian year in seconds. An
// arcsecond at one parsec is one astronomical unit.
inline constexpr long double KilometresPerAu = 149597870.7L;
inline constexpr long double SecondsPerYear = 31557600.0L;

// What the velocity needs of the elements, taken once per update.
struct VelocityModel {
    double Eccentricity = 0.0;
    double OneMinusE = 1.0;
    double SqrtOneMinusE2 = 1.0;  // sqrt(1 - e^2)
    double CosOmega = 1.0;        // of the argument of periastron as its box shows it
    double SinOmega = 0.0;
    double Scale = 0.0;  // 2 pi a sin i / P in km/s
};

// a in arcseconds as the value box shows it, R0 in parsecs, P in years. The
// box's angle is 2 pi less the drawn one: the same cosine, the sine negated.
VelocityModel MakeVelocityModel(const OrbitState& state, const OrbitTiming& timing);

// v = K (cos(omega + nu) + e cos omega), K = 2 pi a sin i / (P sqrt(1 - e^2)),
// in km/s, positive receding. Written with the eccentric anomaly,
// cos nu = (cos E - e) / (1 - e cos E) and
// sin nu = sqrt(1 - e^2) sin E / (1 - e cos E), it is
// 2 pi a sin i / P (sqrt(1 - e^2) cos omega cos E - sin omega sin E) / (1 - e cos E),
// which keeps its meaning up to e = 1.
inline double RadialVelocityKms(const VelocityModel& model, const DatedAnomaly& anomaly) {
    const double along = model.SqrtOneMinusE2 * model.CosOmega * anomaly.Trig.Cos;
    const double across = model.SinOmega * anomaly.Trig.Sin;
    const double distanceFactor =
        model.OneMinusE + model.Eccentricity * anomaly.OneMinusCos;  // 1 - e cos E
    return model.Scale * (along - across) / distanceFactor;
}

}  // namespace stern
