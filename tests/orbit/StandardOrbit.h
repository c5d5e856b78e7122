#pragma once
// The standard astrometric orbit, written apart from the program's
// projection: the Thiele-Innes constants of the elements as the value boxes
// show them, and Kepler's equation by Newton's method in long double.

#include <cmath>

#include "orbit/OrbitState.h"

namespace stern::standard_orbit {

using Real = long double;
inline constexpr Real Degree = 3.14159265358979323846264338327950288L / 180.0L;

struct Elements {
    Real A;      // semi-major axis, mas
    Real E;      // eccentricity
    Real Omega;  // argument of periastron, radians
    Real I;      // inclination
    Real Node;   // position angle of the ascending node
};

// The elements as the boxes show them: a'' = 0.0236 a, omega = P3 / 10,
// i = P4 / 10, Omega = P5 / 10 - 90, in degrees.
inline Elements ShownElements(const SliderPositions& p) {
    return {23.6L * p.SemiMajorAxis / 100.0L, p.Eccentricity / 1000.0L,
            p.PeriastronAngle / 10.0L * Degree, p.Inclination / 10.0L * Degree,
            (p.NodeAngle / 10.0L - 90.0L) * Degree};
}

inline Real EccentricAnomaly(Real meanAnomaly, Real e) {
    Real anomaly = meanAnomaly + e * std::sin(meanAnomaly);
    for (int k = 0; k < 100; ++k)
        anomaly -= (anomaly - e * std::sin(anomaly) - meanAnomaly) / (1 - e * std::cos(anomaly));
    return anomaly;
}

struct Standard {
    Real Ra;     // mas, East positive
    Real Dec;    // mas, North positive
    Real Depth;  // mas along the line of sight, away from us positive
};

inline Standard StandardOrbit(const Elements& el, Real period, Real periastron, Real year) {
    const Real m = 2 * 3.14159265358979323846264338327950288L * (year - periastron) / period;
    const Real anomaly = EccentricAnomaly(m, el.E);
    const Real x = std::cos(anomaly) - el.E;
    const Real y = std::sqrt(1 - el.E * el.E) * std::sin(anomaly);
    const Real cw = std::cos(el.Omega), sw = std::sin(el.Omega);
    const Real cn = std::cos(el.Node), sn = std::sin(el.Node), ci = std::cos(el.I);
    const Real a = el.A * (cw * cn - sw * sn * ci), b = el.A * (cw * sn + sw * cn * ci);
    const Real f = el.A * (-sw * cn - cw * sn * ci), g = el.A * (-sw * sn + cw * cn * ci);
    const Real c = el.A * sw * std::sin(el.I), h = el.A * cw * std::sin(el.I);
    return {b * x + g * y, a * x + f * y, c * x + h * y};
}

}  // namespace stern::standard_orbit
