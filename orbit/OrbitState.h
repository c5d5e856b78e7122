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

// The five integer positions of the sliders, P1 to P5: e = P1 / 1000,
// a = P2 / 100, and the three angles in tenths of a degree.
struct SliderPositions {
    static constexpr SliderRange EccentricityRange{0, 1000, 591};   // ScrollBar1
    static constexpr SliderRange SemiMajorAxisRange{10, 700, 270};  // ScrollBar2
    static constexpr SliderRange PeriastronAngleRange{0, 3600, 0};  // ScrollBar3
    static constexpr SliderRange InclinationRange{0, 1800, 550};    // ScrollBar4
    static constexpr SliderRange NodeAngleRange{0, 3600, 0};        // ScrollBar5

    std::int32_t Eccentricity = EccentricityRange.Start;
    std::int32_t SemiMajorAxis = SemiMajorAxisRange.Start;
    std::int32_t PeriastronAngle = PeriastronAngleRange.Start;
    std::int32_t Inclination = InclinationRange.Start;
    std::int32_t NodeAngle = NodeAngleRange.Start;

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
