// Times the web build's redraw under node, on the same scene as the desktop
// benchmark's BM_RedrawScene; ./bench puts the two side by side. Prints one
// line: "RedrawScene us = X", the median of five batches.

#include <cstdio>

#include "benchmarks/BenchScene.h"
#include "benchmarks/RedrawBatches.h"

int main() {
    stern::bench::BenchScene scene;
    std::printf("RedrawScene us = %.2f\n", stern::bench::MedianRedrawUs(scene.context));
    return 0;
}
