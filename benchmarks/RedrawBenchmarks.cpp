// The redraw of one slider step against the least work any redraw must do.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "orbit/Constants.h"
#include "scene/RedrawScene.h"

namespace {

using namespace stern;

// Controls at the start positions with both switches on; the drawing area
// keeps a copy of each scene, as the window does.
class BenchWindow : public SceneControls, public DrawingArea {
public:
    SliderPositions ReadSliders() const override { return {}; }
    DisplaySwitches ReadSwitches() const override { return {true, true}; }
    std::string DecimalSeparator() const override { return ","; }
    void ShowValueTexts(const ValueTexts& texts) override { texts_ = texts; }
    void ShowCopy(const OffscreenImage& image) override {
        std::memcpy(shown_.data(), image.Data(), shown_.size() * sizeof(Colour));
    }

private:
    ValueTexts texts_;
    std::vector<Colour> shown_ = std::vector<Colour>(800 * 594);
};

struct Pictures {
    std::vector<Colour> blank = std::vector<Colour>(800 * 594, White);
    std::vector<Colour> observed = std::vector<Colour>(800 * 570, 0xFF00FFFFu);
    ScenePictures views{{blank.data(), 800, 594, 800}, {observed.data(), 800, 570, 800}};
};

void BM_RedrawScene(benchmark::State& run) {
    Pictures pictures;
    OrbitState state;
    OffscreenImage image;
    BenchWindow window;
    SceneContext scene{state, image, pictures.views, window, window};
    for (auto _ : run) {
        RedrawScene(scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawScene);

// Fill the raster, copy the observed-orbit picture, evaluate the polyline's
// extended-precision sines and cosines, copy the raster once.
void BM_RedrawFloor(benchmark::State& run) {
    Pictures pictures;
    std::vector<Colour> raster(800 * 594);
    std::vector<Colour> shown(800 * 594);
    for (auto _ : run) {
        std::fill(raster.begin(), raster.end(), White);
        std::memcpy(raster.data(), pictures.observed.data(), pictures.observed.size() * sizeof(Colour));
        long double sum = 0.0L;
        double t = 0.0;
        for (int k = 0; k < 1257; ++k) {
            sum += std::cos(static_cast<long double>(t)) + std::sin(static_cast<long double>(t));
            t = static_cast<double>(static_cast<long double>(t) + ParameterStep);
        }
        benchmark::DoNotOptimize(sum);
        std::memcpy(shown.data(), raster.data(), raster.size() * sizeof(Colour));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawFloor);

}  // namespace
