#pragma once
// The colours of the measured-orbit pictures, shared by the generator that
// paints them and the tests that find the curve and the markers again.

#include "readout/Astrometry.h"

namespace stern {

struct Rgb {
    int R = 0, G = 0, B = 0;
};

// The model ellipse at the solution. Dark enough to be seen on white and
// far from black, the colour of the model drawing laid over it.
inline constexpr Rgb OrbitCyan{0, 190, 230};

inline constexpr Rgb SeriesColour(MeasurementSeries series) {
    switch (series) {
        case MeasurementSeries::NttGemini:
            return {214, 39, 40};
        case MeasurementSeries::Vlt:
            return {31, 88, 200};
        case MeasurementSeries::Keck:
            return {44, 150, 44};
    }
    return {};
}

}  // namespace stern
