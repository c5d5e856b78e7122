/*
 * Maps every tabled astrometric offset to unrounded scene pixels, keeping table order so index k
 * stays position k.
 */
#include "readout/MeasuredPositions.h"

namespace stern {

MeasuredPositions LoadMeasuredPositions() {
    MeasuredPositions positions;
    const std::span<const AstrometricPoint, MeasuredPositionCount> measured = MeasuredAstrometry();
    for (std::size_t k = 0; k < measured.size(); ++k) {
        positions.Points[k] = SkyOffsetToScene(measured[k].RaMas, measured[k].DecMas);
    }
    return positions;
}

}  // namespace stern
