// A redraw runs on every slider step: it must not touch the heap.

#include <gtest/gtest.h>

#include "../support/HeapCount.h"
#include "SceneFixture.h"
#include "scene/RedrawScene.h"

namespace stern {
namespace {

TEST(RedrawScene, AllocatesNothingOnceRunning) {
    testing::SceneFixture scene;
    scene.Window.Sliders = SolutionPositions;
    scene.Window.Switches = {true, true};
    RedrawScene(scene.Context);  // the fake drawing area sizes its copy once
    const long before = testing::HeapAllocations();
    RedrawScene(scene.Context);
    scene.Window.Sliders.NodeAngle = 1;
    RedrawScene(scene.Context);
    EXPECT_EQ(testing::HeapAllocations(), before);
}

}  // namespace
}  // namespace stern
