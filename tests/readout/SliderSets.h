#pragma once
// Named slider sets for the readout's tests: the tip, the start, and the
// edges of the slider space where the polyline degenerates or leaves the
// drawing area.

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "orbit/ComputeParameters.h"
#include "orbit/OrbitState.h"
#include "orbit/ProjectOrbitPoint.h"

namespace stern::testing {

struct NamedSliders {
    const char* Name;
    SliderPositions Positions;
};

inline void PrintTo(const NamedSliders& set, std::ostream* out) {
    const SliderPositions& p = set.Positions;
    *out << set.Name << " (" << p.Eccentricity << ", " << p.SemiMajorAxis << ", "
         << p.PeriastronAngle << ", " << p.Inclination << ", " << p.NodeAngle << ")";
}

inline const std::vector<NamedSliders>& EdgeSliderSets() {
    static const std::vector<NamedSliders> sets{
        {"tip", SolutionPositions},
        {"start", SliderPositions{}},
        {"tip_with_e_0_880", {880, 528, 663, 1339, 3180}},
        {"tip_with_a_530", {884, 530, 663, 1339, 3180}},
        {"circle", {0, 270, 0, 0, 0}},
        {"circle_largest_a", {0, 700, 0, 0, 0}},
        {"degenerate_line", {1000, 270, 663, 1339, 3180}},
        {"degenerate_line_largest_a_off_the_area", {1000, 700, 0, 0, 1800}},
        {"edge_on", {591, 270, 0, 900, 0}},
        {"edge_on_tip", {884, 528, 663, 900, 3180}},
        {"smallest_a", {591, 10, 0, 550, 0}},
        {"smallest_a_circle", {0, 10, 0, 0, 0}},
        {"largest_a_partly_off_the_area", {884, 700, 663, 1339, 3180}},
        {"largest_a_all_at_maximum", {1000, 700, 3600, 1800, 3600}},
        // Within the slider ranges the curve always passes round or through
        // the black hole, so some of it is always in the area; here most is not.
        {"mostly_off_the_area", {1000, 699, 454, 1637, 1511}},
    };
    return sets;
}

// Uniform positions over all five slider ranges, from a fixed seed.
inline SliderPositions RandomSliders(std::mt19937& generator) {
    auto pick = [&](const SliderRange& range) {
        return std::uniform_int_distribution<std::int32_t>(range.Min, range.Max)(generator);
    };
    SliderPositions p;
    p.Eccentricity = pick(SliderPositions::EccentricityRange);
    p.SemiMajorAxis = pick(SliderPositions::SemiMajorAxisRange);
    p.PeriastronAngle = pick(SliderPositions::PeriastronAngleRange);
    p.Inclination = pick(SliderPositions::InclinationRange);
    p.NodeAngle = pick(SliderPositions::NodeAngleRange);
    return p;
}

// The model state for `positions`, as after a redraw.
inline OrbitState StateAt(const SliderPositions& positions) {
    OrbitState state;
    ComputeParameters(positions, state, ",");
    SetPixelOrigin(state);
    return state;
}

}  // namespace stern::testing
