// The time view's model per slider step: Kepler's equation at the 96
// measured dates, the readout, and the chart's curve, traced by the eccentric anomaly
// without solving. Neither allocates (tests/scene and tests/readout check
// it).

#include <benchmark/benchmark.h>

#include <array>

#include "orbit/ComputeParameters.h"
#include "orbit/DatedPosition.h"
#include "readout/TimingReadout.h"
#include "scene/VelocityChart.h"

namespace {

using namespace stern;

OrbitState TipState() {
    OrbitState state;
    ComputeParameters(SolutionPositions, state, ",");
    SetPixelOrigin(state);
    return state;
}

void BM_KeplerAtMeasuredDates(benchmark::State& run) {
    const OrbitState state = TipState();
    const OrbitTiming timing = ComputeTiming(TimingTipPositions);
    const auto measured = MeasuredAstrometry();
    std::array<DatedAnomaly, MeasuredPositionCount> anomalies{};
    for (auto _ : run) {
        for (std::size_t k = 0; k < measured.size(); ++k)
            anomalies[k] = AnomalyAt(state, timing, measured[k].Epoch);
        benchmark::DoNotOptimize(anomalies.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KeplerAtMeasuredDates)->Unit(benchmark::kMicrosecond);

void BM_VelocityCurve(benchmark::State& run) {
    const OrbitState state = TipState();
    const OrbitTiming timing = ComputeTiming(TimingTipPositions);
    VelocityCurve curve;
    for (auto _ : run) {
        FillVelocityCurve(state, timing, curve);
        benchmark::DoNotOptimize(curve.Points.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_VelocityCurve)->Unit(benchmark::kMicrosecond);

// The readout of the time view: a step of P solves the 96 + 36 dates
// anew, a step of omega keeps the solutions.
void BM_TimingReadoutUpdate(benchmark::State& run) {
    const bool stepOfPeriod = run.range(0) == 1;
    OrbitState states[2] = {TipState(), TipState()};
    if (!stepOfPeriod) {
        SliderPositions turned = SolutionPositions;
        ++turned.PeriastronAngle;
        ComputeParameters(turned, states[1], ",");
    }
    const OrbitTiming timings[2] = {ComputeTiming(TimingTipPositions),
                                    ComputeTiming({stepOfPeriod ? 1591 : 1590, 200230, 800})};
    TimingReadout readout;
    std::size_t k = 0;
    for (auto _ : run) {
        benchmark::DoNotOptimize(readout.Update(states[k], timings[k]));
        benchmark::ClobberMemory();
        k ^= 1;
    }
}
BENCHMARK(BM_TimingReadoutUpdate)->ArgName("period")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
