// A slider step of the time view through the real window, from the change
// of its position to its drawing area having painted the new sky, against
// one of the first view measured the same way.

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QScrollBar>
#include <chrono>
#include <utility>
#include <vector>

#include "benchmarks/WindowSteps.h"
#include "desktop/Form1Widgets.h"
#include "desktop/PaintBox.h"
#include "desktop/Unit1.h"
#include "form/LayoutFit.h"
#include "orbit/OrbitState.h"
#include "orbit/OrbitTiming.h"

namespace {

using namespace stern;
using bench::OpenProgram;

// The two views take turns in blocks, so that a change of the machine's
// load falls on both alike; the first step after each change of view is
// not counted.
constexpr int ViewBlocks = 20;
constexpr int ViewBlockSteps = 50;

// The first view steps the inclination, as BM_SliderToPaint does; the time
// view P, its dearest slider, from the tip's shape and timing.
void BM_TimeViewSliderToPaint(benchmark::State& run) {
    TForm1 form;
    form.resize(Form1Extent().Width, Form1Extent().Height);
    bool painted = false;
    QObject::connect(widgets::PaintBox(form), &TPaintBox::painted, [&] { painted = true; });
    QObject::connect(widgets::PaintBox(form, "TimeSky"), &TPaintBox::painted,
                     [&] { painted = true; });
    if (!OpenProgram(form, painted)) {
        run.SkipWithError("Form1 did not open");
        return;
    }
    QScrollBar* const form1Slider = widgets::Slider(form, "ScrollBar4");
    QScrollBar* const period = widgets::Slider(form, "PeriodSlider");
    const SliderPositions tip = SolutionPositions;
    const std::pair<const char*, std::int32_t> shape[] = {{"ScrollBar1", tip.Eccentricity},
                                                          {"ScrollBar2", tip.SemiMajorAxis},
                                                          {"ScrollBar3", tip.PeriastronAngle},
                                                          {"ScrollBar4", tip.Inclination},
                                                          {"ScrollBar5", tip.NodeAngle}};
    for (const auto& [name, position] : shape) widgets::Slider(form, name)->setValue(position);
    widgets::Slider(form, "PeriastronTimeSlider")->setValue(TimingTipPositions.PeriastronTime);
    widgets::Slider(form, "DistanceSlider")->setValue(TimingTipPositions.Distance);
    period->setValue(TimingTipPositions.Period);
    const int form1Start = form1Slider->value(), periodStart = period->value();
    std::vector<double> first, time;
    first.reserve(std::size_t{ViewBlocks} * ViewBlockSteps);
    time.reserve(std::size_t{ViewBlocks} * ViewBlockSteps);
    const auto block = [&](QScrollBar* slider, int start, std::vector<double>& times) {
        return bench::TimedSteps(*slider, start, painted, ViewBlockSteps, times);
    };
    for (auto _ : run) {
        bool ok = block(form1Slider, form1Start, first);
        widgets::Button(form, "TimeViewButton")->click();
        ok = ok && widgets::PaintBox(form, "TimeSky")->isVisible() &&
             block(period, periodStart, time);
        widgets::Button(form, "BackButton")->click();
        if (!ok || widgets::PaintBox(form, "TimeSky")->isVisible()) {
            run.SkipWithError("a drawing area was not painted, or a view did not open");
            return;
        }
    }
    run.counters["first_view_us"] = bench::Median(first);
    run.counters["time_view_us"] = bench::Median(time);
}
BENCHMARK(BM_TimeViewSliderToPaint)->Iterations(ViewBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
