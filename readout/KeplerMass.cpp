#include "readout/KeplerMass.h"

#include "orbit/ComputeParameters.h"
#include "orbit/FormatValue.h"

namespace stern {

double KeplerMass(long double semiMajorAxisArcsec) {
    using Real = long double;
    const double semiMajorAxisAu =
        static_cast<double>(semiMajorAxisArcsec * GalacticCentreDistanceParsec);
    const Real a = semiMajorAxisAu;
    return static_cast<double>(a * a * a / (OrbitalPeriodYears * OrbitalPeriodYears));
}

double KeplerMass(const OrbitState& state) {
    return KeplerMass(ShownValue(SemiMajorAxisInArcseconds(state)));
}

}  // namespace stern
