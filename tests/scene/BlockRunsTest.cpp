#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "scene/BlockRuns.h"

namespace stern {
namespace {

// A mask and its runs, [first, end) each: at both ends of the word, where a
// run reaches bit 63 (a shift by 64 would be undefined) and between single
// blocks.
struct RunsCase {
    const char* Name;
    std::uint64_t Blocks;
    std::vector<std::pair<int, int>> Runs;
};

const RunsCase RunsCases[] = {
    {"no block", 0, {}},
    {"the first block", 1, {{0, 1}}},
    {"the last block", std::uint64_t{1} << 63, {{63, 64}}},
    {"every block", ~std::uint64_t{0}, {{0, 64}}},
    {"a run up to the last block after a gap", 0xF000'0000'0000'0007, {{0, 3}, {60, 64}}},
    {"single blocks apart", 0b1010'0101, {{0, 1}, {2, 3}, {5, 6}, {7, 8}}},
    {"a run in the middle", 0x0000'0FF0'0000'0000, {{36, 44}}},
};

std::vector<std::pair<int, int>> Alternating() {
    std::vector<std::pair<int, int>> runs;
    for (int k = 0; k < 64; k += 2) runs.emplace_back(k, k + 1);
    return runs;
}

TEST(BlockRunsTest, FindsEachRunOnceLowestFirst) {
    std::vector<RunsCase> cases(std::begin(RunsCases), std::end(RunsCases));
    cases.push_back({"every other block", 0x5555'5555'5555'5555, Alternating()});
    for (const RunsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::pair<int, int>> runs;
        for (const BlockRun run : BlockRuns(c.Blocks)) runs.emplace_back(run.First, run.End);
        EXPECT_EQ(runs, c.Runs);
    }
}

}  // namespace
}  // namespace stern
