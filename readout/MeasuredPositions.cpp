#include "readout/MeasuredPositions.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "readout/MeasuredPositionsText.h"

namespace stern {

MeasuredPositions LoadMeasuredPositions() {
    std::istringstream table{std::string(MeasuredPositionsText())};
    const std::vector<AstrometricPoint> rows = ReadAstrometry(table);
    if (rows.size() != MeasuredPositionCount) {
        throw std::runtime_error("the measured positions hold " + std::to_string(rows.size()) +
                                 " rows, not " + std::to_string(MeasuredPositionCount));
    }
    MeasuredPositions positions;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        positions.Points[k] = SkyOffsetToScene(rows[k].RaMas, rows[k].DecMas);
    }
    return positions;
}

}  // namespace stern
