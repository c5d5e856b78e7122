/*
 * Computes the time view's readout by dating each measured epoch on the model orbit, comparing the
 * dated positions with the astrometry and the model radial velocities with the measured ones, and
 * deriving the mass. SolveDates keeps the Kepler solutions of every measured date keyed by e, P
 * and T. Update calls it first, so a step of any other slider reuses the held anomalies. It then
 * fills the arrays that DatedPoints and ModelVelocities expose.
 */
#include "readout/TimingReadout.h"

#include <cmath>

#include "orbit/ComputeParameters.h"
#include "orbit/FormatValue.h"
#include "readout/KeplerMass.h"

namespace stern {

void TimingReadout::SolveDates(const OrbitState& state, const OrbitTiming& timing) {
    // Exact comparison: any change to e, P or T, however small, solves both tables again.
    if (state.Eccentricity == solvedEccentricity_ && timing.PeriodYears == solvedPeriod_ &&
        timing.PeriastronYear == solvedPeriastron_)
        return;
    const auto astrometry = MeasuredAstrometry();
    for (std::size_t k = 0; k < astrometry.size(); ++k)
        positionAnomalies_[k] = AnomalyAt(state, timing, astrometry[k].Epoch);
    const auto velocities = MeasuredRadialVelocities();
    for (std::size_t k = 0; k < velocities.size(); ++k)
        velocityAnomalies_[k] = AnomalyAt(state, timing, velocities[k].Epoch);
    // The key is recorded only after both tables are solved.
    solvedEccentricity_ = state.Eccentricity;
    solvedPeriod_ = timing.PeriodYears;
    solvedPeriastron_ = timing.PeriastronYear;
}

const TimingValues& TimingReadout::Update(const OrbitState& state, const OrbitTiming& timing) {
    SolveDates(state, timing);
    const OrbitProjection projection = MakeOrbitProjection(state);

    const auto astrometry = MeasuredAstrometry();
    double distanceSum = 0.0;
    for (std::size_t k = 0; k < astrometry.size(); ++k) {
        dated_[k] = DatedSkyPoint(projection, state, positionAnomalies_[k].Trig);
        // The model's offset from the focus in mas, set against the measured RA and Dec, so the
        // distance is in the astrometry's units.
        const SkyOffsetMas offset = OffsetFromFocusMas(projection, dated_[k]);
        distanceSum +=
            std::hypot(offset.Ra - astrometry[k].RaMas, offset.Dec - astrometry[k].DecMas);
    }

    const VelocityModel model = MakeVelocityModel(state, timing);
    const auto velocities = MeasuredRadialVelocities();
    double velocitySum = 0.0;
    int within = 0;
    for (std::size_t k = 0; k < velocities.size(); ++k) {
        modelVelocities_[k] = RadialVelocityKms(model, velocityAnomalies_[k]);
        const double miss = std::fabs(modelVelocities_[k] - velocities[k].VelocityKms);
        velocitySum += miss;
        // A miss equal to its error still counts: a miss of 30 km/s with an error of 30 km/s is
        // within.
        if (miss <= velocities[k].ErrorKms) ++within;
    }

    // Plain means: distances of 2, 4 and 6 mas give 4 mas.
    values_.TimingDeviationMas = distanceSum / static_cast<double>(astrometry.size());
    values_.VelocityDeviationKms = velocitySum / static_cast<double>(velocities.size());
    values_.VelocitiesWithinErrors = within;
    // Uses a as its value box shows it, so the mass follows the displayed a.
    values_.MassSolar = KeplerMass(ShownValue(SemiMajorAxisInArcseconds(state)),
                                   timing.DistanceParsec, timing.PeriodYears);
    values_.PeriodYears = timing.PeriodYears;
    values_.DistanceKiloparsec = timing.DistanceParsec / 1000.0;
    return values_;
}

}  // namespace stern
