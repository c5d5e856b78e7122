// The readout's own cost per slider step, against measuring every segment.

#include <benchmark/benchmark.h>

#include "orbit/ComputeParameters.h"
#include "orbit/ProjectOrbitPoint.h"
#include "readout/Readout.h"

namespace {

using namespace stern;

OrbitState StateAt(const SliderPositions& positions) {
    OrbitState state;
    ComputeParameters(positions, state, ",");
    SetPixelOrigin(state);
    return state;
}

OrbitState TipState() { return StateAt(SolutionPositions); }

// Tracing the polyline, the distance search, the mass and the text, at the
// tip (the measurements lie close to the curve) and at the start positions
// (far from it, where the search must look at more of the curve).
void BM_ReadoutUpdate(benchmark::State& run) {
    Readout readout;
    const OrbitState state = run.range(0) == 0 ? TipState() : StateAt(SliderPositions{});
    for (auto _ : run) {
        benchmark::DoNotOptimize(readout.Update(state, ","));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadoutUpdate)->ArgName("start")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same mean distance by every one of the 96 x 1256 segment distances.
void BM_ReadoutByEverySegment(benchmark::State& run) {
    Readout readout;
    const OrbitState state = TipState();
    for (auto _ : run) {
        benchmark::DoNotOptimize(readout.MeanDistancePixelsByEverySegment(state));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadoutByEverySegment)->Unit(benchmark::kMicrosecond);

// Only tracing the polyline.
void BM_ReadoutTrace(benchmark::State& run) {
    OrbitPolylinePoints line;
    const OrbitState state = TipState();
    for (auto _ : run) {
        TraceOrbitPolyline(state, line);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadoutTrace)->Unit(benchmark::kMicrosecond);

}  // namespace
