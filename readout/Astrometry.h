#pragma once
// The measured positions of S2 and where they fall on the program's pixels.

#include <string_view>

namespace stern {

// The instruments whose measurements the pictures tell apart. The one
// GEMINI epoch is shown with the NTT series, which it continues in time.
enum class MeasurementSeries { NttGemini, Vlt, Keck };

struct AstrometricPoint {
    double Epoch = 0.0;          // year
    double RaMas = 0.0;          // offset from Sgr A* in right ascension, mas, East positive
    double RaErrorMas = 0.0;     // 1 sigma
    double DecMas = 0.0;         // offset in declination, mas, North positive
    double DecErrorMas = 0.0;    // 1 sigma
    std::string_view Telescope;  // NTT, GEMINI, VLT or Keck
    MeasurementSeries Series = MeasurementSeries::NttGemini;
};

// A radial velocity of S2, on the rows of the data file that have one.
struct RadialVelocityPoint {
    double Epoch = 0.0;          // year
    double VelocityKms = 0.0;    // in the Local Standard of Rest, km/s, receding positive
    double ErrorKms = 0.0;       // 1 sigma
    std::string_view Telescope;  // VLT or Keck
    MeasurementSeries Series = MeasurementSeries::Vlt;
};

// A position in the pixels of the drawing area, not rounded.
struct ScenePoint {
    double X = 0.0;
    double Y = 0.0;
};

// The black hole sits on the focus pixel (542, 493) and one model unit is
// 60 pixels and 23.6 mas, so px = 542 - 60 dRA / 23.6 and
// py = 493 - 60 dDec / 23.6: East to the left and North up, as on the sky.
ScenePoint SkyOffsetToScene(double raMas, double decMas);

// Pixels of the drawing area per milliarcsecond.
double ScenePixelsPerMas();

}  // namespace stern
