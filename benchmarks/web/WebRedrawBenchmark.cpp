// Times the web build's redraw under node, on the same scene as the desktop
// benchmark's BM_RedrawScene; ./bench puts the two side by side. Prints one
// line: "RedrawScene us = X", the median of five batches.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "benchmarks/BenchScene.h"
#include "scene/RedrawScene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Microseconds per redraw over a batch of at least `seconds`.
double TimeBatch(stern::SceneContext& scene, double seconds) {
    long redraws = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0.0;
    do {
        for (int k = 0; k < 10; ++k) stern::RedrawScene(scene);
        redraws += 10;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    return elapsed * 1e6 / static_cast<double>(redraws);
}

}  // namespace

int main() {
    stern::bench::BenchScene scene;
    TimeBatch(scene.context, 0.2);  // warm-up: the engine's compiler tiers
    double batches[5];
    for (double& batch : batches) batch = TimeBatch(scene.context, 0.3);
    std::sort(batches, batches + 5);
    std::printf("RedrawScene us = %.2f\n", batches[2]);
    return 0;
}
