#pragma once
// The measurements of S2 as the program carries them: the tables of
// assets/s2-astrometry-gillessen2009.txt, read and checked when the program
// is built (readout/embed-measurements.py), so nothing reads the file at run
// time. The data are those of S. Gillessen et al., "The orbit of the star S2
// around Sgr A* from Very Large Telescope and Keck data", ApJ 707, L114
// (2009), cited in full in the file's comment lines.

#include <span>

#include "readout/Astrometry.h"

namespace stern {

inline constexpr std::size_t MeasuredPositionCount = 96;

inline constexpr std::size_t RadialVelocityCount = 36;

// The astrometric epochs in the file's row order.
std::span<const AstrometricPoint, MeasuredPositionCount> MeasuredAstrometry();
// The radial velocities in the file's row order.
std::span<const RadialVelocityPoint, RadialVelocityCount> MeasuredRadialVelocities();

}  // namespace stern
