// Runs every benchmark, then prints how far the redraw is from its floor.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The console report, plus the real time of each benchmark by name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> RealTimeNs;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                RealTimeNs[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto scene = reporter.RealTimeNs.find("BM_RedrawScene");
    const auto floor = reporter.RealTimeNs.find("BM_RedrawFloor");
    if (scene != reporter.RealTimeNs.end() && floor != reporter.RealTimeNs.end()) {
        std::printf("\nRedrawScene / RedrawFloor = %.1f us / %.1f us = %.2f (goal <= 1.30)\n",
                    scene->second / 1000.0, floor->second / 1000.0, scene->second / floor->second);
    }
    return 0;
}
