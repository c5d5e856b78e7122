// Prints what each redraw of a list of slider sets decides, one hash per set,
// or the full text of one set. The desktop build and the web build run the
// same lists; the test that compares them shows the first differing line.
//
//   stern-scene-dump fixtures [--full K]
//   stern-scene-dump random SEED COUNT [--full K]
//   stern-scene-dump timeview [--full K]
//   stern-scene-dump timeview-random SEED COUNT [--full K]

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "SceneDump.h"

namespace {

using stern::DisplaySwitches;
using stern::SliderPositions;
using stern::TimingPositions;
using stern::dump::SceneSet;
using stern::dump::TimeViewSet;

constexpr DisplaySwitches SwitchStates[4] = {
    {true, false}, {true, true}, {false, true}, {false, false}};

// Positions with a known scene, the ends of every range and the rounding
// ties of the focus, each with all four switch states.
std::vector<SceneSet> FixtureSets() {
    const SliderPositions positions[] = {
        SliderPositions{},              // start
        stern::SolutionPositions,       // the tip's solution
        {0, 10, 0, 0, 0},               // lower ends
        {1000, 700, 3600, 1800, 3600},  // upper ends
        {1, 11, 1, 1, 1},               // one step above the lower ends
        {0, 270, 0, 550, 0},            // circle
        {1000, 270, 0, 550, 0},         // degenerate ellipse, b = 0
        {591, 270, 663, 900, 1339},     // edge-on
        {1000, 700, 0, 900, 1800},      // edge-on at the largest axis
        {884, 528, 663, 1339, 3180},    // solution, spelled out
        {500, 25, 0, 550, 0},           // 60 a e = 7.5
        {500, 75, 0, 550, 0},           // 22.5
        {250, 50, 1234, 1700, 2000},    // 7.5
        {125, 100, 0, 0, 0},            // 7.5
        {740, 125, 0, 0, 0},            // 55.5 in exact arithmetic
        {580, 625, 900, 450, 100},      // 217.5 likewise
        {591, 270, 900, 1800, 900},     // quarter turns
    };
    std::vector<SceneSet> sets;
    for (const SliderPositions& p : positions) {
        for (const DisplaySwitches& switches : SwitchStates) sets.push_back({p, switches});
    }
    return sets;
}

// Seeded positions over the whole slider space, the switch states in turn.
// mt19937's numbers are fixed by the language standard, unlike those of the
// library's distributions, so both builds draw the same sets.
std::vector<SceneSet> RandomSets(std::uint32_t seed, int count) {
    const stern::SliderRange ranges[5] = {
        SliderPositions::EccentricityRange,    SliderPositions::SemiMajorAxisRange,
        SliderPositions::PeriastronAngleRange, SliderPositions::InclinationRange,
        SliderPositions::NodeAngleRange,
    };
    std::mt19937 generator(seed);
    std::vector<SceneSet> sets;
    for (int n = 0; n < count; ++n) {
        std::int32_t p[5];
        for (int k = 0; k < 5; ++k) {
            const auto span = static_cast<std::uint32_t>(ranges[k].Max - ranges[k].Min + 1);
            p[k] = ranges[k].Min + static_cast<std::int32_t>(generator() % span);
        }
        sets.push_back({{p[0], p[1], p[2], p[3], p[4]}, SwitchStates[n % 4]});
    }
    return sets;
}

// The time view at the tip, at the ends of its sliders and of the year
// control, and at the shapes where the dating is hardest.
std::vector<TimeViewSet> TimeViewFixtureSets() {
    constexpr SliderPositions tip{884, 528, 663, 1339, 3180};
    constexpr TimingPositions tipTiming = stern::TimingTipPositions;
    constexpr DisplaySwitches both{true, true};
    constexpr std::int32_t inside = 200230;  // the periastron of the data
    const auto timing = [](std::int32_t period, std::int32_t periastron, std::int32_t distance) {
        return TimingPositions{period, periastron, distance};
    };
    std::vector<TimeViewSet> sets = {
        {tip, both, tipTiming, inside},
        {tip, both, tipTiming, 199850},
        {SliderPositions{}, both, TimingPositions{}, stern::YearRange.Start},  // start
        {{990, 528, 663, 1339, 3180}, both, tipTiming, inside},                // e near its top
        {{999, 528, 663, 1339, 3180}, both, tipTiming, 200231},
        {{1000, 528, 663, 1339, 3180}, both, tipTiming, inside},  // a parabola
        {tip, both, timing(1000, 200230, 800), 200500},           // P at its ends
        {tip, both, timing(2500, 200230, 800), 200500},
        {tip, both, timing(1590, 199500, 800), 199600},  // T at its ends
        {tip, both, timing(1590, 201000, 800), 201000},
        {tip, both, timing(1590, 200230, 500), inside},  // R0 at 5 and 12
        {tip, both, timing(1590, 200230, 1200), inside},
        {tip, both, tipTiming, stern::YearRange.Min},  // the year at its ends
        {tip, both, tipTiming, stern::YearRange.Max},
        {{0, 10, 0, 0, 0}, both, tipTiming, inside},  // the smallest circle
        {{1000, 700, 3600, 1800, 3600}, both, timing(1000, 199500, 1200), 201000},
        {{591, 270, 663, 900, 1339}, both, tipTiming, inside},  // edge-on
        {tip, {true, false}, tipTiming, inside},                // the switches
        {tip, {false, true}, tipTiming, inside},
        {tip, {false, false}, tipTiming, inside},
    };
    return sets;
}

// Seeded time views over all eight sliders and the year control.
std::vector<TimeViewSet> RandomTimeViewSets(std::uint32_t seed, int count) {
    const std::vector<SceneSet> shapes = RandomSets(seed, count);
    const stern::SliderRange ranges[4] = {TimingPositions::PeriodRange,
                                          TimingPositions::PeriastronTimeRange,
                                          TimingPositions::DistanceRange, stern::YearRange};
    std::mt19937 generator(seed ^ 0x9E3779B9u);
    std::vector<TimeViewSet> sets;
    for (const SceneSet& shape : shapes) {
        std::int32_t p[4];
        for (int k = 0; k < 4; ++k) {
            const auto span = static_cast<std::uint32_t>(ranges[k].Max - ranges[k].Min + 1);
            p[k] = ranges[k].Min + static_cast<std::int32_t>(generator() % span);
        }
        sets.push_back({shape.Positions, shape.Switches, {p[0], p[1], p[2]}, p[3]});
    }
    return sets;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: stern-scene-dump fixtures [--full K]\n"
                 "       stern-scene-dump random SEED COUNT [--full K]\n"
                 "       stern-scene-dump timeview [--full K]\n"
                 "       stern-scene-dump timeview-random SEED COUNT [--full K]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<SceneSet> sets;
    std::vector<TimeViewSet> timeViewSets;
    int next = 2;
    bool random = false;
    const auto seed = [&] {
        return static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    };
    const std::string mode = argc >= 2 ? argv[1] : "";
    if (mode == "fixtures") {
        sets = FixtureSets();
    } else if (argc >= 4 && mode == "random") {
        random = true;
        sets = RandomSets(seed(), std::atoi(argv[3]));
        next = 4;
    } else if (mode == "timeview") {
        timeViewSets = TimeViewFixtureSets();
    } else if (argc >= 4 && mode == "timeview-random") {
        timeViewSets = RandomTimeViewSets(seed(), std::atoi(argv[3]));
        next = 4;
    } else {
        return Usage();
    }
    int full = -1;
    if (argc == next + 2 && std::strcmp(argv[next], "--full") == 0) {
        full = std::atoi(argv[next + 1]);
    } else if (argc != next) {
        return Usage();
    }

    // The raster carries over from set to set, so every set before the one
    // printed in full is drawn too.
    stern::dump::DumpScene scene;
    std::string text;
    const int count = static_cast<int>(sets.size() + timeViewSets.size());
    for (int k = 0; k < count; ++k) {
        if (sets.empty()) {
            scene.DumpTimeView(k, timeViewSets[static_cast<std::size_t>(k)], text);
        } else {
            const bool withRaster = !random || k % 50 == 0;
            scene.Dump(k, sets[static_cast<std::size_t>(k)], withRaster, text);
        }
        if (full < 0) {
            std::printf("%d %016" PRIx64 "\n", k, stern::dump::HashOf(text));
        } else if (k == full) {
            std::fputs(text.c_str(), stdout);
            break;
        }
    }
    return 0;
}
