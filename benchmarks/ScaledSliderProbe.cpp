/*
 * Measures slider-to-paint at a given screen scale across a fork. MeasureSliderAtScale starts the
 * benchmark binary again with SliderProbeSwitch and QT_SCALE_FACTOR set. RunSliderProbe, in that
 * child, opens the window, times the inclination steps and writes one median line to the pipe. The
 * parent reads the line and reaps the child; it counts the figure only if the child exited with 0
 * and the line parses as a number.
 */
#include "benchmarks/ScaledSliderProbe.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchmarks/WindowSteps.h"
#include "desktop/Form1Widgets.h"
#include "desktop/PaintBox.h"
#include "form/LayoutFit.h"

namespace stern::bench {

int RunSliderProbe(int reportFd, int steps, int width, int height) {
    int argc = 1;
    char name[] = "stern-s2-bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    TForm1 form;
    const double scale = form.devicePixelRatioF();
    // Width and height are device pixels and resize takes logical ones: 1920 x 1080 at a ratio of
    // 1.5 becomes 1280 x 720.
    if (width > 0 && height > 0) {
        form.resize(static_cast<int>(std::lround(width / scale)),
                    static_cast<int>(std::lround(height / scale)));
    } else {
        form.resize(Form1Extent().Width, Form1Extent().Height);
    }
    bool painted = false;
    QObject::connect(widgets::PaintBox(form), &TPaintBox::painted, [&] { painted = true; });
    if (!OpenProgram(form, painted)) return 1;
    // Inclination steps back and forth, so every change is a new scene; the
    // first steps warm the caches and are not counted.
    QScrollBar* slider = widgets::Slider(form, "ScrollBar4");
    const int start = slider->value();
    std::vector<double> times;
    for (int k = -20; k < steps; ++k) {
        // Cleared before each change, so only a paint that follows it ends the wait.
        painted = false;
        const auto begin = Clock::now();
        slider->setValue(slider->value() == start ? start + 1 : start);
        // A step not painted within a second ends the probe with 1 and no report, which the parent
        // counts as failed.
        if (!ProcessEventsUntil([&] { return painted; }, std::chrono::seconds(1))) return 1;
        if (k >= 0)
            times.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%.3f\n", times[times.size() / 2]);
    const bool written = write(reportFd, line, static_cast<std::size_t>(length)) == length;
    close(reportFd);
    return written ? 0 : 1;
}

ScaledFigures MeasureSliderAtScale(const std::string& probeExecutable, double scale, int steps,
                                   int width, int height) {
    ScaledFigures figures;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return figures;
    // The child inherits the write end under the same number, so it gets that number as text on
    // its command line.
    const std::string fdText = std::to_string(pipeFds[1]);
    const std::string stepsText = std::to_string(steps);
    const std::string scaleText = std::to_string(scale);
    const std::string widthText = std::to_string(width), heightText = std::to_string(height);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        setenv("QT_SCALE_FACTOR", scaleText.c_str(), 1);
        execl(probeExecutable.c_str(), probeExecutable.c_str(), SliderProbeSwitch, fdText.c_str(),
              stepsText.c_str(), widthText.c_str(), heightText.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the copied parent's exit handlers and stdio
        // flushing.
        _exit(127);
    }
    // Without closing the parent's write end, a child that dies silently would never give end of
    // file to the read below.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return figures;
    }
    std::string text;
    char buffer[64];
    pollfd wait{pipeFds[0], POLLIN, 0};
    // Stops at a newline, at end of file, or after 60 s without data.
    while (text.find('\n') == std::string::npos && poll(&wait, 1, 60000) > 0) {
        const ssize_t count = read(pipeFds[0], buffer, sizeof buffer);
        if (count <= 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
        std::sscanf(text.c_str(), "%lf", &figures.MedianUs) == 1) {
        figures.Valid = true;
    }
    return figures;
}

}  // namespace stern::bench
