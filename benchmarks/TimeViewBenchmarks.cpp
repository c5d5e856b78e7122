// A slider step of the time view against one of Form1, and one frame of
// the time view's play: the whole handler, from the logic to the copies of
// the rasters, through a front-end that only keeps what it is given.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "benchmarks/BenchScene.h"
#include "benchmarks/Median.h"
#include "form/Form1Logic.h"

namespace {

using namespace stern;

// Keeps the sliders' positions and a copy of each raster shown; names
// nothing, says nothing, waits for nothing.
class BenchShell : public FormShell, public TimeViewShell {
  public:
    BenchShell() {
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            const ControlDesign& design = Design(ControlId{static_cast<std::uint8_t>(k)});
            positions_[k] = design.Range.Start;
            checked_[k] = design.Checked;
            texts_[k].reserve(TimingReadoutTextCapacity);
        }
        // Both backgrounds, as the redraw benchmarks draw.
        checked_[IdOf("CheckBox2").Index] = true;
    }

    void Move(ControlId slider, std::int32_t position) { positions_[slider.Index] = position; }

    std::int32_t SliderPosition(ControlId slider) const override {
        return positions_[slider.Index];
    }
    bool SetSliderPosition(ControlId slider, std::int32_t position) override {
        const bool changed = positions_[slider.Index] != position;
        positions_[slider.Index] = position;
        return changed;
    }
    bool IsChecked(ControlId box) const override { return checked_[box.Index]; }
    void SetText(ControlId control, std::string_view text) override {
        texts_[control.Index].assign(text);
    }
    void SetVisible(ControlId, bool) override {}
    void SetEnabled(ControlId, bool) override {}
    void SetFocus(ControlId) override {}
    std::string DecimalSeparator() const override { return ","; }
    void ProcessPendingMessages() override {}
    void ShowErrorMessage(std::string_view) override { failed_ = true; }
    void Close() override {}
    void ShowCopy(const OffscreenImage& image) override { Keep(image, sky_); }

    void ShowRaster(ControlId area, const OffscreenImage& image) override {
        Keep(image, area == IdOf("TimeChart") ? chart_ : sky_);
    }
    void RunFrameClock(bool) override {}
    void WaitForRest() override {}
    void Announce(std::string_view) override {}
    void SetValueText(ControlId slider, std::string_view text) override {
        texts_[slider.Index].assign(text);
    }
    void SetAccessibleText(ControlId, std::string_view, std::string_view) override {}

    bool Failed() const { return failed_; }

  private:
    static void Keep(const OffscreenImage& image, std::vector<Colour>& copy) {
        copy.resize(std::size_t(image.Width()) * std::size_t(image.Height()));
        std::memcpy(copy.data(), image.Data(), copy.size() * sizeof(Colour));
    }

    std::array<std::int32_t, WindowControlCount> positions_{};
    std::array<bool, WindowControlCount> checked_{};
    std::array<std::string, WindowControlCount> texts_{};
    std::vector<Colour> sky_, chart_;
    bool failed_ = false;
};

// Form1 at the tip's shape, past its info page, with the time view
// attached; `open` opens it, at the tip's P, T and R0.
struct BenchForm {
    bench::BenchPictures pictures;
    BenchShell shell;
    Form1Logic logic{shell,
                     BackgroundPictures{{pictures.blank, 800, 594}, {pictures.observed, 800, 570}}};

    explicit BenchForm(bool open) {
        logic.FormCreate();
        logic.FormActivate();
        logic.Run(Handler::Button8Click);
        constexpr ControlId sliders[] = {IdOf("ScrollBar1"), IdOf("ScrollBar2"), IdOf("ScrollBar3"),
                                         IdOf("ScrollBar4"), IdOf("ScrollBar5")};
        const SliderPositions tip = SolutionPositions;
        const std::int32_t positions[] = {tip.Eccentricity, tip.SemiMajorAxis, tip.PeriastronAngle,
                                          tip.Inclination, tip.NodeAngle};
        for (std::size_t k = 0; k < std::size(sliders); ++k) shell.Move(sliders[k], positions[k]);
        logic.Run(Handler::ScrollBar1Change);
        logic.AttachTimeView(shell);
        shell.Move(IdOf("PeriodSlider"), TimingTipPositions.Period);
        shell.Move(IdOf("PeriastronTimeSlider"), TimingTipPositions.PeriastronTime);
        shell.Move(IdOf("DistanceSlider"), TimingTipPositions.Distance);
        if (open) logic.Run(Handler::OpenTimeView);
    }
};

// A slider stepped by one back and forth from `from`, with its whole
// handler each time; in the time view if `open`.
void StepBackAndForth(benchmark::State& run, bool open, ControlId slider, std::int32_t from) {
    BenchForm form(open);
    std::int32_t step = 1;
    for (auto _ : run) {
        form.shell.Move(slider, from + step);
        form.logic.Run(Design(slider).Event);
        step = 1 - step;
        benchmark::ClobberMemory();
    }
    if (form.shell.Failed()) run.SkipWithError("a handler failed");
}

// A step of e in Form1.
void BM_Form1SliderStep(benchmark::State& run) {
    StepBackAndForth(run, false, IdOf("ScrollBar1"), SolutionPositions.Eccentricity);
}
BENCHMARK(BM_Form1SliderStep)->Unit(benchmark::kMicrosecond);

// A step of P in the time view, which solves Kepler's equation at every
// date anew: its dearest slider.
void BM_TimeViewSliderStep(benchmark::State& run) {
    StepBackAndForth(run, true, IdOf("PeriodSlider"), TimingTipPositions.Period);
}
BENCHMARK(BM_TimeViewSliderStep)->Unit(benchmark::kMicrosecond);

// The two steps in turns, each timed alone, in blocks: a change of the
// machine's load falls on both alike, which timing them one benchmark
// after the other does not ensure.
constexpr int TurnBlocks = 20;
constexpr int TurnSteps = 100;

void BM_SliderStepsInTurns(benchmark::State& run) {
    BenchForm first(false), time(true);
    std::vector<double> firstUs, timeUs;
    firstUs.reserve(std::size_t{TurnBlocks} * TurnSteps);
    timeUs.reserve(std::size_t{TurnBlocks} * TurnSteps);
    const auto block = [](BenchForm& form, ControlId slider, std::int32_t from,
                          std::vector<double>& times) {
        for (int k = 0; k < TurnSteps; ++k) {
            form.shell.Move(slider, from + 1 - (k & 1));
            const auto begin = std::chrono::steady_clock::now();
            form.logic.Run(Design(slider).Event);
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
                    .count());
        }
    };
    for (auto _ : run) {
        block(first, IdOf("ScrollBar1"), SolutionPositions.Eccentricity, firstUs);
        block(time, IdOf("PeriodSlider"), TimingTipPositions.Period, timeUs);
    }
    if (first.shell.Failed() || time.shell.Failed()) run.SkipWithError("a handler failed");
    run.counters["first_view_us"] = bench::Median(firstUs);
    run.counters["time_view_us"] = bench::Median(timeUs);
}
BENCHMARK(BM_SliderStepsInTurns)->Iterations(TurnBlocks)->Unit(benchmark::kMicrosecond);

// One frame of play at 60 frames a second, each moving the year on.
void BM_TimeViewFrame(benchmark::State& run) {
    BenchForm form(true);
    form.logic.Run(Handler::PlayClick);
    double now = 0.0;
    form.logic.OnFrame(now);
    for (auto _ : run) {
        now += 1000.0 / 60.0;
        form.logic.OnFrame(now);
        // From the start again at the end, outside the frame's time.
        if (!form.logic.TimeView()->IsPlaying()) {
            run.PauseTiming();
            form.logic.Run(Handler::PlayClick);
            form.logic.OnFrame(now);
            run.ResumeTiming();
        }
        benchmark::ClobberMemory();
    }
    if (form.shell.Failed()) run.SkipWithError("a handler failed");
}
BENCHMARK(BM_TimeViewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
