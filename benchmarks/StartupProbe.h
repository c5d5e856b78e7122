#pragma once
// The program's start-up, run in a child process of the benchmarks and
// watched from outside: how long until the first scene, how much memory,
// and how much work while it sits idle.

#include <string>

namespace stern::bench {

// The command-line switch with which the benchmark binary runs as the probe.
inline constexpr const char* StartupProbeSwitch = "--startup-probe";

// In the child: runs the program's own start-up sequence and writes the
// CLOCK_MONOTONIC time in nanoseconds at which the first scene reached the
// drawing area, as one line, to the file descriptor `reportFd`. Then it runs
// the message loop like the program until it is ended by a signal.
int RunStartupProbe(int reportFd);

struct StartupFigures {
    bool Valid = false;
    std::string Error;
    double StartupMs = 0.0;  // from just before fork to the first scene
    double PeakRssMb = 0.0;  // the child's VmHWM
    double IdleCpuMs = 0.0;  // user + system time while idle
    long IdleWakeups = 0;    // context switches of all its threads while idle
    double IdleSeconds = 0.0;
};

// In the parent: starts `probeExecutable` with the probe switch, waits for
// its first scene, lets it settle, then watches it idle for `idleSeconds`.
// With a `scaleFactor`, the child runs with QT_SCALE_FACTOR set to it.
StartupFigures MeasureStartup(const std::string& probeExecutable, double idleSeconds,
                              const char* scaleFactor = nullptr);

}  // namespace stern::bench
