// Runs every benchmark, measures the program's start-up in a child process,
// then prints how the figures stand against their goals.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "benchmarks/BenchScene.h"
#include "benchmarks/RedrawBatches.h"
#include "benchmarks/ScaledSliderProbe.h"
#include "benchmarks/StartupProbe.h"

namespace {

using stern::bench::StartupFigures;

// The console report, plus the real time and the counters of each benchmark
// by name.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> RealTimeNs;
    std::map<std::string, double> CpuTimeNs;
    std::map<std::string, std::map<std::string, double>> Counters;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                RealTimeNs[run.benchmark_name()] =
                    run.GetAdjustedRealTime() *
                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
                CpuTimeNs[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() *
                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto& [name, counter] : run.counters)
                    Counters[run.benchmark_name()][name] = counter.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The web build's redraw of the same scene, timed under node by the program
// that STERN_WEB_BENCH names (./bench sets it); 0 when it is not there.
double WebRedrawUs() {
    const char* command = std::getenv("STERN_WEB_BENCH");
    if (command == nullptr || *command == '\0') return 0.0;
    FILE* pipe = popen(command, "r");
    if (pipe == nullptr) return 0.0;
    double us = 0.0;
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::sscanf(line, "RedrawScene us = %lf", &us);
    }
    return pclose(pipe) == 0 ? us : 0.0;
}

double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The web build's redraw against the native one, timed the same way
// (RedrawBatches.h) one right after the other, in rounds: the median of the
// rounds' ratios, as with the scales below.
constexpr int WebRounds = 5;

void PrintWebRedraw() {
    std::vector<double> ratios, webTimes, nativeTimes;
    for (int round = 0; round < WebRounds; ++round) {
        stern::bench::BenchScene scene;
        const double nativeUs = stern::bench::MedianRedrawUs(scene.context);
        const double webUs = WebRedrawUs();
        if (!(webUs > 0.0)) {
            std::printf("Web RedrawScene: not measured (the web build's benchmark did not run)\n");
            return;
        }
        ratios.push_back(webUs / nativeUs);
        webTimes.push_back(webUs);
        nativeTimes.push_back(nativeUs);
    }
    std::printf(
        "Web RedrawScene / native RedrawScene = %.2f, the median of %d rounds' ratios (%.1f us "
        "against %.1f us) (goal <= 2)\n",
        MedianOf(ratios), WebRounds, MedianOf(webTimes), MedianOf(nativeTimes));
}

std::string OwnExecutable() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// Three starts: the median start-up time, the highest peak memory and the
// most idle work any of them showed.
constexpr int Starts = 3;
constexpr double IdleSeconds = 2.0;
constexpr const char* ScaledStartFactor = "1.5";

// The slider step at the scales of desktops set to 100, 125, 150 and 175 %,
// in rounds that take turns. This machine's speed jumps by up to a half for
// seconds at a time, so a ratio is taken within each round, from processes
// that ran one after the other, and the median of the rounds' ratios is
// printed with the median times.
// Last, the window maximised on a 1920 x 1080 screen at 100 %, which fits
// the layout at 1080 / 737.
struct ScaleCase {
    const char* Name;
    double Scale;
    int Width;  // the window's client area, device pixels; 0: the layout's size
    int Height;
};
constexpr ScaleCase Scales[] = {{"1", 1.0, 0, 0},
                                {"1.25", 1.25, 0, 0},
                                {"1.5", 1.5, 0, 0},
                                {"1.75", 1.75, 0, 0},
                                {"a maximised 1920 x 1080 window (1.47)", 1.0, 1920, 1080}};
constexpr int ScaleRounds = 7;
constexpr int ScaleSteps = 200;

// For each round, the median step at every scale; a failed probe leaves 0.
std::vector<std::vector<double>> MeasureScales(const std::string& self) {
    std::vector<std::vector<double>> rounds;
    for (int round = 0; round < ScaleRounds; ++round) {
        std::vector<double>& medians = rounds.emplace_back();
        for (const ScaleCase& scale : Scales) {
            const stern::bench::ScaledFigures figures = stern::bench::MeasureSliderAtScale(
                self, scale.Scale, ScaleSteps, scale.Width, scale.Height);
            medians.push_back(figures.Valid ? figures.MedianUs : 0.0);
        }
    }
    return rounds;
}

void PrintScales(const std::vector<std::vector<double>>& rounds) {
    const auto column = [&](std::size_t k, bool ratio) {
        std::vector<double> values;
        for (const std::vector<double>& medians : rounds) {
            if (medians[0] > 0.0 && medians[k] > 0.0)
                values.push_back(ratio ? medians[k] / medians[0] : medians[k]);
        }
        return values;
    };
    const std::vector<double> atOne = column(0, false);
    if (atOne.empty()) {
        std::printf("SliderToPaint at other scales: not measured (the probe failed)\n");
        return;
    }
    std::printf(
        "SliderToPaint at 1 = %.0f us (the median of %zu runs of %d steps, each in its own "
        "process)\n",
        MedianOf(atOne), atOne.size(), ScaleSteps);
    for (std::size_t k = 1; k < std::size(Scales); ++k) {
        const std::vector<double> ratios = column(k, true);
        std::printf(
            "SliderToPaint at %s / at 1 = %.2f, the median of %zu rounds' ratios (%.0f us, "
            "against %.0f us at 1) (goal <= 2)\n",
            Scales[k].Name, MedianOf(ratios), ratios.size(), MedianOf(column(k, false)),
            MedianOf(atOne));
    }
}

// Where `where` names a scale, the figures are those of a screen of that
// scale (QT_SCALE_FACTOR), whose larger pictures and rasters cost memory.
void PrintStartup(const std::vector<StartupFigures>& starts, const char* where) {
    std::vector<double> times;
    double peakMb = 0.0, idleMs = 0.0;
    long wakeups = 0;
    for (const StartupFigures& start : starts) {
        if (!start.Valid) {
            std::printf("Start-up probe failed: %s\n", start.Error.c_str());
            return;
        }
        times.push_back(start.StartupMs);
        peakMb = std::max(peakMb, start.PeakRssMb);
        idleMs = std::max(idleMs, start.IdleCpuMs);
        wakeups = std::max(wakeups, start.IdleWakeups);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "Start-up to first scene%s = %.0f ms, median of %d (%.0f to %.0f ms) (goal <= 300 ms)\n",
        where, times[times.size() / 2], Starts, times.front(), times.back());
    std::printf("Peak resident memory%s = %.1f MB (goal <= 60 MB)\n", where, peakMb);
    std::printf("Idle%s for %.0f s after the first scene: CPU %.2f ms, %ld wake-ups (goal: none)\n",
                where, IdleSeconds, idleMs, wakeups);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], stern::bench::StartupProbeSwitch) == 0) {
        return stern::bench::RunStartupProbe(std::atoi(argv[2]));
    }
    if (argc == 6 && std::strcmp(argv[1], stern::bench::SliderProbeSwitch) == 0) {
        return stern::bench::RunSliderProbe(std::atoi(argv[2]), std::atoi(argv[3]),
                                            std::atoi(argv[4]), std::atoi(argv[5]));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // Before this process has an application object or any thread of Qt's.
    std::vector<StartupFigures> starts;
    starts.reserve(Starts);
    const std::string self = OwnExecutable();
    for (int k = 0; k < Starts; ++k)
        starts.push_back(stern::bench::MeasureStartup(self, IdleSeconds));
    std::vector<StartupFigures> scaledStarts;
    scaledStarts.reserve(Starts);
    for (int k = 0; k < Starts; ++k) {
        scaledStarts.push_back(stern::bench::MeasureStartup(self, IdleSeconds, ScaledStartFactor));
    }
    const std::vector<std::vector<double>> scaleRounds = MeasureScales(self);

    // The window benchmarks need an application; no option of ours reaches it.
    int qtArgc = 1;
    char qtName[] = "stern-s2-bench";
    char* qtArgv[] = {qtName, nullptr};
    QApplication application(qtArgc, qtArgv);

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    const auto scene = reporter.RealTimeNs.find("BM_RedrawScene");
    const auto floor = reporter.RealTimeNs.find("BM_RedrawFloor");
    if (scene != reporter.RealTimeNs.end() && floor != reporter.RealTimeNs.end()) {
        std::printf("RedrawScene / RedrawFloor = %.1f us / %.1f us = %.2f (goal <= 0.80)\n",
                    scene->second / 1000.0, floor->second / 1000.0, scene->second / floor->second);
    }
    PrintWebRedraw();
    const auto window = reporter.Counters.find("BM_SliderToPaint/iterations:2000");
    if (window != reporter.Counters.end() && scene != reporter.RealTimeNs.end()) {
        const double medianUs = window->second["median_us"];
        std::printf(
            "Slider change to painted scene = %.0f us median of 2000, %.2f x RedrawScene (goal <= "
            "2 ms)\n",
            medianUs, medianUs * 1000.0 / scene->second);
    }
    const auto readout = reporter.Counters.find("BM_SliderToPaintReadout/iterations:20");
    if (readout != reporter.Counters.end()) {
        const double with = readout->second["with_readout_us"],
                     without = readout->second["without_readout_us"];
        std::printf(
            "Slider change to painted scene with the readout / without = %.0f us / %.0f us = %.2f "
            "(goal <= 1.20)\n",
            with, without, with / without);
    }
    const auto update = reporter.RealTimeNs.find("BM_ReadoutUpdate/start:0");
    const auto every = reporter.RealTimeNs.find("BM_ReadoutByEverySegment");
    if (update != reporter.RealTimeNs.end() && every != reporter.RealTimeNs.end()) {
        std::printf("Readout update at the tip = %.1f us, by every segment %.1f us\n",
                    update->second / 1000.0, every->second / 1000.0);
    }
    const auto form1Step = reporter.CpuTimeNs.find("BM_Form1SliderStep");
    const auto timeStep = reporter.CpuTimeNs.find("BM_TimeViewSliderStep");
    const auto turns = reporter.Counters.find("BM_SliderStepsInTurns/iterations:20");
    if (form1Step != reporter.CpuTimeNs.end() && timeStep != reporter.CpuTimeNs.end() &&
        turns != reporter.Counters.end()) {
        // The processor's time as well, which a busy machine changes less.
        const double time = turns->second["time_view_us"], first = turns->second["first_view_us"];
        std::printf(
            "Slider step in the time view / in the first view = %.0f us / %.0f us = %.2f, the two "
            "in turns; CPU %.0f us / %.0f us = %.2f (goal <= 1.30)\n",
            time, first, time / first, timeStep->second / 1000.0, form1Step->second / 1000.0,
            timeStep->second / form1Step->second);
    }
    const auto views = reporter.Counters.find("BM_TimeViewSliderToPaint/iterations:20");
    if (views != reporter.Counters.end()) {
        const double time = views->second["time_view_us"], first = views->second["first_view_us"];
        std::printf(
            "Slider change to painted scene in the time view / in the first view = %.0f us / %.0f "
            "us = %.2f, the two in turns (goal <= 1.30)\n",
            time, first, time / first);
    }
    const auto frame = reporter.RealTimeNs.find("BM_TimeViewFrame");
    if (frame != reporter.RealTimeNs.end()) {
        std::printf("Animation frame of the time view = %.2f ms (goal <= 2 ms)\n",
                    frame->second / 1e6);
    }
    PrintScales(scaleRounds);
    PrintStartup(starts, "");
    PrintStartup(scaledStarts, " at 1.5");
    return 0;
}
