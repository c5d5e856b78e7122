/*
 * Precomputes, once per update, the element factors that RadialVelocityKms combines with each
 * date's eccentric anomaly. Products are formed in long double and stored as double.
 */
#include "orbit/RadialVelocity.h"

#include <cmath>

#include "orbit/ComputeParameters.h"
#include "orbit/FormatValue.h"

namespace stern {

VelocityModel MakeVelocityModel(const OrbitState& state, const OrbitTiming& timing) {
    using Real = long double;
    VelocityModel model;
    const double e = state.Eccentricity;
    model.Eccentricity = e;
    model.OneMinusE = 1.0 - e;
    model.SqrtOneMinusE2 = static_cast<double>(std::sqrt(1.0L - Real(e) * Real(e)));
    model.CosOmega = static_cast<double>(std::cos(Real(state.PeriastronAngle)));
    model.SinOmega = -static_cast<double>(std::sin(Real(state.PeriastronAngle)));
    // a'' times R0 in parsecs gives astronomical units, then kilometres. The a used is the value
    // as its box shows it, so the velocity follows the displayed number.
    const double semiMajorAxisKm =
        static_cast<double>(ShownValue(SemiMajorAxisInArcseconds(state)) *
                            Real(timing.DistanceParsec) * KilometresPerAu);
    const double periodSeconds = static_cast<double>(Real(timing.PeriodYears) * SecondsPerYear);
    model.Scale = static_cast<double>(TwoPi * Real(semiMajorAxisKm) *
                                      std::sin(Real(state.Inclination)) / Real(periodSeconds));
    return model;
}

}  // namespace stern
