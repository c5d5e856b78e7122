// The readout is updated on every slider step: it must not touch the heap.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SliderSets.h"
#include "readout/Readout.h"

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

TEST(Readout, AllocatesNothingPerUpdate) {
    Readout readout;
    const OrbitState tip = testing::StateAt(SolutionPositions);
    const OrbitState far = testing::StateAt({1000, 700, 0, 0, 1800});
    const long before = allocations.load();
    readout.Update(tip, ",");
    readout.Update(far, "\u066B");
    readout.Update(tip, ".");
    EXPECT_EQ(allocations.load(), before);
}

}  // namespace
}  // namespace stern
