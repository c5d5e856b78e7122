#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scene/RasterChanges.h"

namespace stern {
namespace {

// One row changed at the pixels given: the blocks reported and the kept
// copy after it. The pixels sit on each side of the eight-pixel steps of
// the comparison, in its tail and in a short last block.
struct ChangeCase {
    const char* Name;
    std::int32_t Width;
    std::vector<std::int32_t> Changed;
    std::uint64_t Blocks;
};

const ChangeCase ChangeCases[] = {
    {"nothing", 800, {}, 0},
    {"the first pixel", 800, {0}, 1},
    {"the last of the first eight and the first of the next", 800, {7, 8}, 1},
    {"the last pixel of a block and the first of the next", 800, {12, 13}, 0b11},
    {"the last pixel, in the short last block", 800, {799}, std::uint64_t{1} << 61},
    {"the tail after the last eight", 803, {800, 802}, std::uint64_t{1} << 61},
    {"a row shorter than eight pixels", 5, {4}, 0b10000},
    {"pixels far apart",
     800,
     {100, 400, 650},
     (std::uint64_t{1} << 7) | (std::uint64_t{1} << 30) | (std::uint64_t{1} << 50)},
};

TEST(CopyChangedBlocks, ReportsTheChangedBlocksAndKeepsTheNewRow) {
    for (const ChangeCase& c : ChangeCases) {
        SCOPED_TRACE(c.Name);
        const auto width = static_cast<std::size_t>(c.Width);
        std::vector<Colour> kept(width, 0xFF102030u);
        std::vector<Colour> in = kept;
        // Only the lowest bit of a channel, which a comparison must see too.
        for (const std::int32_t x : c.Changed) in[static_cast<std::size_t>(x)] ^= 1u;
        EXPECT_EQ(CopyChangedBlocks(in.data(), kept.data(), c.Width, ChangeBlockWidth(c.Width)),
                  c.Blocks);
        EXPECT_EQ(kept, in);
    }
}

TEST(CopyChangedBlocks, ReportsEveryBlockOfANewRow) {
    std::vector<Colour> kept(800, 0u);
    const std::vector<Colour> in(800, 0xFFFFFFFFu);
    EXPECT_EQ(CopyChangedBlocks(in.data(), kept.data(), 800, ChangeBlockWidth(800)),
              (std::uint64_t{1} << 62) - 1);
    EXPECT_EQ(kept, in);
}

}  // namespace
}  // namespace stern
