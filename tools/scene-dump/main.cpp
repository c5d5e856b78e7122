// Prints what each redraw of a list of slider sets decides, one hash per set,
// or the full text of one set. The desktop build and the web build run the
// same lists; the test that compares them shows the first differing line.
//
//   stern-scene-dump fixtures [--full K]
//   stern-scene-dump random SEED COUNT [--full K]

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
using stern::dump::SceneSet;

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

int Usage() {
    std::fprintf(stderr,
                 "usage: stern-scene-dump fixtures [--full K]\n"
                 "       stern-scene-dump random SEED COUNT [--full K]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<SceneSet> sets;
    int next = 2;
    bool random = false;
    if (argc >= 2 && std::strcmp(argv[1], "fixtures") == 0) {
        sets = FixtureSets();
    } else if (argc >= 4 && std::strcmp(argv[1], "random") == 0) {
        random = true;
        sets = RandomSets(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)),
                          std::atoi(argv[3]));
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
    for (int k = 0; k < static_cast<int>(sets.size()); ++k) {
        const bool withRaster = !random || k % 50 == 0;
        scene.Dump(k, sets[static_cast<std::size_t>(k)], withRaster, text);
        if (full < 0) {
            std::printf("%d %016" PRIx64 "\n", k, stern::dump::HashOf(text));
        } else if (k == full) {
            std::fputs(text.c_str(), stdout);
            break;
        }
    }
    return 0;
}
