#include "ComputeParameters.h"

#include <cmath>

#include "CheckedInteger.h"
#include "Constants.h"
#include "FormatValue.h"

namespace stern {

ValueTexts ComputeParameters(const SliderPositions& positions, OrbitState& state,
                             std::string_view decimalSeparator) {
    using Real = long double;

    // Each element is evaluated in extended precision and stored as a double.
    state.Eccentricity = static_cast<double>(Real(positions.Eccentricity) / 1000.0L);
    state.SemiMajorAxis = static_cast<double>(Real(positions.SemiMajorAxis) / 100.0L);
    // The drawing turns the ellipse against the sense of the shown angle:
    // omega = 360 deg - shown omega, so position 0 gives exactly 2 pi.
    // Multiplying by pi before dividing by 1800 is part of the result.
    state.PeriastronAngle =
        static_cast<double>(Real(CheckedSubtract(3600, positions.PeriastronAngle)) * Pi / 1800.0L);
    state.Inclination = static_cast<double>(Real(positions.Inclination) * Pi / 1800.0L);
    const Real e = state.Eccentricity;
    state.SemiMinorAxis = static_cast<double>(std::sqrt(1.0L - e * e) * Real(state.SemiMajorAxis));
    // Omega = -(shown Omega + 90 deg); the integer position is negated first.
    state.NodeAngle = static_cast<double>(Real(CheckedNegate(positions.NodeAngle)) * Pi / 1800.0L);

    ValueTexts texts;
    texts.Eccentricity = FormatValue(state.Eccentricity, decimalSeparator);
    // Formed from the extended constant and the stored double, so that
    // a = 2.7 shows as 0,06372 and not with the noise of a double product.
    texts.SemiMajorAxis =
        FormatValue(ArcsecondsPerUnit * Real(state.SemiMajorAxis), decimalSeparator);
    texts.PeriastronAngle = FormatValue(Real(positions.PeriastronAngle) / 10.0L, decimalSeparator);
    texts.Inclination = FormatValue(Real(positions.Inclination) / 10.0L, decimalSeparator);
    texts.NodeAngle = FormatValue(Real(positions.NodeAngle) / 10.0L - 90.0L, decimalSeparator);
    return texts;
}

}  // namespace stern
