/*
 * Evaluates Kepler's third law; the shorter overloads fill in the published R0 and P, and the
 * state's a as shown.
 */
#include "readout/KeplerMass.h"

#include "orbit/ComputeParameters.h"
#include "orbit/FormatValue.h"

namespace stern {

double KeplerMass(long double semiMajorAxisArcsec, long double distanceParsec,
                  long double periodYears) {
    using Real = long double;
    // a in AU is rounded to double before cubing; e.g. 0,125" × 8248,6 pc ≈ 1031 AU gives 1031³ /
    // 16,0455² ≈ 4,3 million solar masses.
    const double semiMajorAxisAu = static_cast<double>(semiMajorAxisArcsec * distanceParsec);
    const Real a = semiMajorAxisAu;
    return static_cast<double>(a * a * a / (periodYears * periodYears));
}

double KeplerMass(long double semiMajorAxisArcsec) {
    return KeplerMass(semiMajorAxisArcsec, GalacticCentreDistanceParsec, OrbitalPeriodYears);
}

double KeplerMass(const OrbitState& state) {
    return KeplerMass(ShownValue(SemiMajorAxisInArcseconds(state)));
}

}  // namespace stern
