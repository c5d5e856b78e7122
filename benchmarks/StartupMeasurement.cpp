// The parent's side of the start-up probe: start it, time it, watch it idle.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "benchmarks/StartupProbe.h"

namespace stern::bench {

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// What the child has used so far, summed over all its threads: CPU time
// from the scheduler's statistics, and context switches, each of which is a
// wake-up or a preemption.
struct Usage {
    long long CpuNs = 0;
    long Switches = 0;
};

Usage ReadUsage(pid_t pid) {
    Usage usage;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long runNs = 0;
        if (schedstat >> runNs) usage.CpuNs += runNs;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                usage.Switches += std::stol(line.substr(line.find(':') + 1));
            }
        }
    }
    return usage;
}

// The peak resident set of the process, in kB.
long PeakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// Reads the child's one line, or gives up after `timeoutMs`.
bool ReadReport(int fd, int timeoutMs, long long& firstSceneNs) {
    pollfd wait{fd, POLLIN, 0};
    std::string text;
    char buffer[64];
    while (text.find('\n') == std::string::npos) {
        if (poll(&wait, 1, timeoutMs) <= 0) return false;
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0) return false;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    std::istringstream(text) >> firstSceneNs;
    return true;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

StartupFigures MeasureStartup(const std::string& probeExecutable, double idleSeconds,
                              const char* scaleFactor) {
    StartupFigures figures;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        figures.Error = "no pipe";
        return figures;
    }
    const std::string fdText = std::to_string(pipeFds[1]);
    const long long startNs = MonotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        if (scaleFactor != nullptr) setenv("QT_SCALE_FACTOR", scaleFactor, 1);
        execl(probeExecutable.c_str(), probeExecutable.c_str(), StartupProbeSwitch, fdText.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        figures.Error = "no child process";
        return figures;
    }

    long long firstSceneNs = 0;
    const bool reported = ReadReport(pipeFds[0], 10000, firstSceneNs);
    close(pipeFds[0]);
    if (reported) {
        figures.StartupMs = static_cast<double>(firstSceneNs - startNs) / 1e6;
        // The repaints and window-system replies that follow the first
        // scene belong to the start; idle is what comes after them.
        Sleep(0.5);
        const Usage before = ReadUsage(pid);
        Sleep(idleSeconds);
        const Usage after = ReadUsage(pid);
        figures.IdleCpuMs = static_cast<double>(after.CpuNs - before.CpuNs) / 1e6;
        figures.IdleWakeups = after.Switches - before.Switches;
        figures.IdleSeconds = idleSeconds;
        figures.PeakRssMb = static_cast<double>(PeakRssKb(pid)) / 1024.0;
        figures.Valid = true;
    } else {
        figures.Error = "the probe reported no first scene";
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return figures;
}

}  // namespace stern::bench
