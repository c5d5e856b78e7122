// The readout is updated on every slider step: it must not touch the heap.

#include <gtest/gtest.h>

#include "../support/HeapCount.h"
#include "SliderSets.h"
#include "readout/Readout.h"

namespace stern {
namespace {

TEST(Readout, AllocatesNothingPerUpdate) {
    Readout readout;
    const OrbitState tip = testing::StateAt(SolutionPositions);
    const OrbitState far = testing::StateAt({1000, 700, 0, 0, 1800});
    const long before = testing::HeapAllocations();
    readout.Update(tip, ",");
    readout.Update(far, "\u066B");
    readout.Update(tip, ".");
    EXPECT_EQ(testing::HeapAllocations(), before);
}

}  // namespace
}  // namespace stern
