// A slider step through the real window, from the change of its position to
// the drawing area having painted the new scene on screen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <vector>

#include "benchmarks/WindowSteps.h"
#include "desktop/Form1Widgets.h"
#include "desktop/PaintBox.h"
#include "desktop/Unit1.h"
#include "form/LayoutFit.h"

namespace {

using namespace stern;
using bench::Clock;
using bench::OpenProgram;
using bench::ProcessEventsUntil;

constexpr int SliderChanges = 2000;

void BM_SliderToPaint(benchmark::State& run) {
    TForm1 form;
    // The layout's own size: drawn at the screen's scale.
    form.resize(Form1Extent().Width, Form1Extent().Height);
    bool painted = false;
    QObject::connect(widgets::PaintBox(form), &TPaintBox::painted, [&] { painted = true; });
    if (!OpenProgram(form, painted)) {
        run.SkipWithError("Form1 did not open");
        return;
    }
    std::vector<double> times;
    times.reserve(SliderChanges);
    // Inclination steps back and forth, so every change is a new scene.
    QScrollBar* slider = widgets::Slider(form, "ScrollBar4");
    const int start = slider->value();
    for (auto _ : run) {
        painted = false;
        const auto begin = Clock::now();
        slider->setValue(slider->value() == start ? start + 1 : start);
        if (!ProcessEventsUntil([&] { return painted; }, std::chrono::seconds(1))) {
            run.SkipWithError("the drawing area was not painted");
            return;
        }
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    run.counters["median_us"] = times[times.size() / 2];
}
BENCHMARK(BM_SliderToPaint)->Iterations(SliderChanges)->Unit(benchmark::kMicrosecond);

// The same slider step with the readout shown (both switches on) and
// without it (the measured orbit off, which hides the readout; the redraw
// then copies the blank picture's 570 rows instead of the observed orbit's,
// the same amount of work). The two take turns in blocks, so that a change
// of the machine's load falls on both alike; the first step after each
// switch, which also lays the window out anew, is not counted.
constexpr int ReadoutBlocks = 20;
constexpr int ReadoutBlockSteps = 50;

void BM_SliderToPaintReadout(benchmark::State& run) {
    TForm1 form;
    // The layout's own size: drawn at the screen's scale.
    form.resize(Form1Extent().Width, Form1Extent().Height);
    bool painted = false;
    QObject::connect(widgets::PaintBox(form), &TPaintBox::painted, [&] { painted = true; });
    if (!OpenProgram(form, painted) || !widgets::Label(form, "Label11")->isVisible()) {
        run.SkipWithError("Form1 did not open with the readout shown");
        return;
    }
    std::vector<double> with, without;
    with.reserve(std::size_t{ReadoutBlocks} * ReadoutBlockSteps);
    without.reserve(std::size_t{ReadoutBlocks} * ReadoutBlockSteps);
    QScrollBar* slider = widgets::Slider(form, "ScrollBar4");
    const int start = slider->value();
    const auto block = [&](std::vector<double>& times) {
        return bench::TimedSteps(*slider, start, painted, ReadoutBlockSteps, times);
    };
    for (auto _ : run) {
        bool ok = block(with);
        widgets::CheckBox(form, "CheckBox2")->click();  // readout hidden
        ok = ok && !widgets::Label(form, "Label11")->isVisible() && block(without);
        widgets::CheckBox(form, "CheckBox2")->click();  // shown again
        if (!ok || !widgets::Label(form, "Label11")->isVisible()) {
            run.SkipWithError(
                "the drawing area was not painted, or the readout did not follow the switch");
            return;
        }
    }
    run.counters["with_readout_us"] = bench::Median(with);
    run.counters["without_readout_us"] = bench::Median(without);
}
BENCHMARK(BM_SliderToPaintReadout)->Iterations(ReadoutBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
