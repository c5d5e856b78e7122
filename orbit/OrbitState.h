#pragma once
// The model's state: slider positions in, orbital elements and texts out.

#include <array>
#include <cstdint>
#include <string>

namespace stern {

// The range and start value of one slider.
struct SliderRange {
    std::int32_t Min;
    std::int32_t Max;
    std::int32_t Start;
};

// The five integer positions of the sliders, P1 to P5.
struct SliderPositions {
    std::int32_t Eccentricity = 591;   // P1, ScrollBar1: e = P1 / 1000
    std::int32_t SemiMajorAxis = 270;  // P2, ScrollBar2: a = P2 / 100
    std::int32_t PeriastronAngle = 0;  // P3, ScrollBar3: tenths of a degree
    std::int32_t Inclination = 550;    // P4, ScrollBar4: tenths of a degree
    std::int32_t NodeAngle = 0;        // P5, ScrollBar5: tenths of a degree

    static constexpr SliderRange EccentricityRange{0, 1000, 591};
    static constexpr SliderRange SemiMajorAxisRange{10, 700, 270};
    static constexpr SliderRange PeriastronAngleRange{0, 3600, 0};
    static constexpr SliderRange InclinationRange{0, 1800, 550};
    static constexpr SliderRange NodeAngleRange{0, 3600, 0};

    friend bool operator==(const SliderPositions&, const SliderPositions&) = default;
};

// The positions at which the model covers the measured orbit of S2.
inline constexpr SliderPositions SolutionPositions{884, 528, 663, 1339, 3180};

// The one record of model state. Lengths in model units, angles in radians.
struct OrbitState {
    double Eccentricity = 0.0;     // e
    double SemiMajorAxis = 0.0;    // a
    double SemiMinorAxis = 0.0;    // b = a * sqrt(1 - e^2)
    double PeriastronAngle = 0.0;  // omega, turn of the ellipse within its plane
    double Inclination = 0.0;      // i, tilt of the plane
    double NodeAngle = 0.0;        // Omega, turn of the whole figure about the focus

    // Pixel anchors, written by the redraw.
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    std::int32_t CentreX = 0;
    std::int32_t CentreY = 0;
};

// The texts of the five read-only value boxes, Edit1 to Edit5.
struct ValueTexts {
    std::string Eccentricity;     // e
    std::string SemiMajorAxis;    // a in arcseconds
    std::string PeriastronAngle;  // shown omega in degrees
    std::string Inclination;      // i in degrees
    std::string NodeAngle;        // shown Omega in degrees

    friend bool operator==(const ValueTexts&, const ValueTexts&) = default;
};

}  // namespace stern
