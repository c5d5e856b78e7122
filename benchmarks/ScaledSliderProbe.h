#pragma once
// The slider step to painted scene on screens of other scales: Qt takes the
// scale once per process, so each scale is measured in a child process of
// the benchmarks, started with QT_SCALE_FACTOR set.

#include <string>

namespace stern::bench {

// The command-line switch with which the benchmark binary runs as this probe.
inline constexpr const char* SliderProbeSwitch = "--slider-probe";

// In the child: opens the window as BM_SliderToPaint does, with a client
// area of width x height device pixels (0: the layout's own size, where it
// is drawn at the screen's scale), steps the inclination back and forth
// `steps` times and writes the median time from a change to the painted
// scene, in microseconds, as one line to `reportFd`.
int RunSliderProbe(int reportFd, int steps, int width, int height);

struct ScaledFigures {
    bool Valid = false;
    double MedianUs = 0.0;
};

// In the parent: runs the probe on a screen of `scale` device pixels per
// logical pixel, in a window of width x height device pixels (0: the
// layout's own size).
ScaledFigures MeasureSliderAtScale(const std::string& probeExecutable, double scale, int steps,
                                   int width = 0, int height = 0);

}  // namespace stern::bench
