#include "orbit/OrbitTiming.h"

namespace stern {

OrbitTiming ComputeTiming(const TimingPositions& positions) {
    using Real = long double;
    OrbitTiming timing;
    timing.PeriodYears = static_cast<double>(Real(positions.Period) / 100.0L);
    timing.PeriastronYear = static_cast<double>(Real(positions.PeriastronTime) / 100.0L);
    timing.DistanceParsec = static_cast<double>(Real(positions.Distance) * 10.0L);
    return timing;
}

}  // namespace stern
