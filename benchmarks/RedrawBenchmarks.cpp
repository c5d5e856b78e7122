// The redraw of one slider step against the least work any redraw must do.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "benchmarks/BenchScene.h"
#include "orbit/Constants.h"
#include "scene/RedrawScene.h"

namespace {

using namespace stern;

void BM_RedrawScene(benchmark::State& run) {
    bench::BenchScene scene;
    for (auto _ : run) {
        RedrawScene(scene.context);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedrawScene);

// Fill the raster, copy the observed-orbit picture, evaluate the polyline's
// extended-precision sines and cosines, copy the raster once.
void BM_RedrawFloor(benchmark::State& run) {
    bench::BenchPictures pictures;
    std::vector<Colour> raster(std::size_t{800} * 594);
    std::vector<Colour> shown(std::size_t{800} * 594);
    for (auto _ : run) {
        std::fill(raster.begin(), raster.end(), White);
        std::memcpy(raster.data(), pictures.observed.data(),
                    pictures.observed.size() * sizeof(Colour));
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
