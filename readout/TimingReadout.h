#pragma once
// The time view's readout: how far the model, dated by its period and time
// of periastron, puts S2 from where it was measured at each date, how well
// its radial velocity meets the measured ones, and the mass from the
// student's own a, P and R0.

#include <array>

#include "orbit/DatedPosition.h"
#include "orbit/OrbitTiming.h"
#include "orbit/RadialVelocity.h"
#include "readout/MeasuredTables.h"

namespace stern {

struct TimingValues {
    double TimingDeviationMas = 0.0;    // mean distance, measured to dated model position
    double VelocityDeviationKms = 0.0;  // mean |model - measured| radial velocity
    int VelocitiesWithinErrors = 0;     // measured velocities the model meets within 1 sigma
    double MassSolar = 0.0;             // (a R0)^3 / P^2
    double PeriodYears = 0.0;
    double DistanceKiloparsec = 0.0;

    friend bool operator==(const TimingValues&, const TimingValues&) = default;
};

// Holds the Kepler solutions of the measured dates, which only e, P and T
// change, so that a step of the other sliders solves nothing again; an
// update allocates nothing.
class TimingReadout {
  public:
    const TimingValues& Update(const OrbitState& state, const OrbitTiming& timing);

    const TimingValues& Values() const { return values_; }
    // Where the last update's model puts S2 at each measured epoch, on the
    // sky in model units, in the table's order.
    const std::array<SkyPoint, MeasuredPositionCount>& DatedPoints() const { return dated_; }
    // The model's radial velocity at each measured one's date, km/s.
    const std::array<double, RadialVelocityCount>& ModelVelocities() const {
        return modelVelocities_;
    }

  private:
    void SolveDates(const OrbitState& state, const OrbitTiming& timing);

    // e, P and T of the solutions held; no e is -1, so the first update solves.
    double solvedEccentricity_ = -1.0;
    double solvedPeriod_ = 0.0;
    double solvedPeriastron_ = 0.0;
    std::array<DatedAnomaly, MeasuredPositionCount> positionAnomalies_{};
    std::array<DatedAnomaly, RadialVelocityCount> velocityAnomalies_{};
    std::array<SkyPoint, MeasuredPositionCount> dated_{};
    std::array<double, RadialVelocityCount> modelVelocities_{};
    TimingValues values_;
};

}  // namespace stern
