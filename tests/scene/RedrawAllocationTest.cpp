// A redraw runs on every slider step: it must not touch the heap.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SceneFixture.h"
#include "scene/RedrawScene.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace stern {
namespace {

TEST(RedrawScene, AllocatesNothingOnceRunning) {
    testing::SceneFixture scene;
    scene.Window.Sliders = SolutionPositions;
    scene.Window.Switches = {true, true};
    RedrawScene(scene.Context);  // the fake drawing area sizes its copy once
    const long before = allocations.load();
    RedrawScene(scene.Context);
    scene.Window.Sliders.NodeAngle = 1;
    RedrawScene(scene.Context);
    EXPECT_EQ(allocations.load(), before);
}

}  // namespace
}  // namespace stern
