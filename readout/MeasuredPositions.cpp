#include "readout/MeasuredPositions.h"

namespace stern {

MeasuredPositions LoadMeasuredPositions() {
    MeasuredPositions positions;
    const std::array<SkyOffset, MeasuredPositionCount>& offsets = MeasuredSkyOffsets();
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        positions.Points[k] = SkyOffsetToScene(offsets[k].RaMas, offsets[k].DecMas);
    }
    return positions;
}

}  // namespace stern
