// The time view's model per slider step: Kepler's equation at the 96
// measured dates, and the chart's curve, traced by the eccentric anomaly
// without solving. Neither allocates (tests/scene and tests/readout check
// it).

#include <benchmark/benchmark.h>

#include <array>

#include "orbit/ComputeParameters.h"
#include "orbit/DatedPosition.h"
#include "scene/VelocityChart.h"

namespace {

using namespace stern;

OrbitState TipState() {
    OrbitState state;
    ComputeParameters(SolutionPositions, state, ",");
    SetPixelOrigin(state);
    return state;
}

// 96 dates spread as the measurements are, 1992.2 to 2009.6.
std::array<double, 96> MeasuredLikeDates() {
    std::array<double, 96> dates{};
    for (std::size_t k = 0; k < dates.size(); ++k)
        dates[k] = 1992.224 + 17.382 * static_cast<double>(k) / 95.0;
    return dates;
}

void BM_KeplerAtMeasuredDates(benchmark::State& run) {
    const OrbitState state = TipState();
    const OrbitTiming timing = ComputeTiming(TimingTipPositions);
    const std::array<double, 96> dates = MeasuredLikeDates();
    std::array<DatedAnomaly, 96> anomalies{};
    for (auto _ : run) {
        for (std::size_t k = 0; k < dates.size(); ++k)
            anomalies[k] = AnomalyAt(state, timing, dates[k]);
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

}  // namespace
