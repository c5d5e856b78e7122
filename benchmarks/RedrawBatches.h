#pragma once
// How both editions time the same redraw, so that their ratio compares like
// with like: batches of redraws, each lasting a fixed time, after a warm-up.

#include <algorithm>
#include <array>
#include <chrono>

#include "scene/RedrawScene.h"

namespace stern::bench {

// Microseconds per redraw over a batch of at least `seconds`.
inline double TimeRedrawBatch(SceneContext& scene, double seconds) {
    using Clock = std::chrono::steady_clock;
    long redraws = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0.0;
    do {
        for (int k = 0; k < 10; ++k) RedrawScene(scene);
        redraws += 10;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    return elapsed * 1e6 / static_cast<double>(redraws);
}

// The median of five batches of 0.3 s after 0.2 s of warm-up (for the web
// build, the engine's compiler tiers).
inline double MedianRedrawUs(SceneContext& scene) {
    TimeRedrawBatch(scene, 0.2);
    std::array<double, 5> batches{};
    for (double& batch : batches) batch = TimeRedrawBatch(scene, 0.3);
    std::sort(batches.begin(), batches.end());
    return batches[2];
}

}  // namespace stern::bench
