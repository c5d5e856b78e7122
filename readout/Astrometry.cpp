#include "readout/Astrometry.h"

#include <sstream>
#include <stdexcept>

#include "orbit/Constants.h"

namespace stern {
namespace {

MeasurementSeries SeriesOf(const std::string& telescope) {
    if (telescope == "NTT" || telescope == "GEMINI") return MeasurementSeries::NttGemini;
    if (telescope == "VLT") return MeasurementSeries::Vlt;
    if (telescope == "Keck") return MeasurementSeries::Keck;
    throw std::invalid_argument("unknown telescope " + telescope);
}

}  // namespace

std::vector<AstrometricPoint> ReadAstrometry(std::istream& in) {
    std::vector<AstrometricPoint> points;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        AstrometricPoint p;
        std::string rest;
        fields >> p.Epoch >> p.RaMas >> p.RaErrorMas >> p.DecMas >> p.DecErrorMas >> p.Telescope;
        try {
            if (!fields || (fields >> rest)) throw std::invalid_argument("malformed line");
            p.Series = SeriesOf(p.Telescope);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error("astrometry line " + std::to_string(number) + ": " +
                                     error.what());
        }
        points.push_back(p);
    }
    return points;
}

double ScenePixelsPerMas() {
    return static_cast<double>(PixelsPerUnit / (ArcsecondsPerUnit * 1000.0L));
}

ScenePoint SkyOffsetToScene(double raMas, double decMas) {
    const double scale = ScenePixelsPerMas();
    return {FocusX - scale * raMas, FocusY - scale * decMas};
}

}  // namespace stern
