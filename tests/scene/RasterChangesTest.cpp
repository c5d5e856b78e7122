#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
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
        ChangedEdges edges;
        EXPECT_EQ(
            CopyChangedBlocks(in.data(), kept.data(), c.Width, ChangeBlockWidth(c.Width), edges),
            c.Blocks);
        EXPECT_EQ(kept, in);
    }
}

TEST(CopyChangedBlocks, ReportsEveryBlockOfANewRow) {
    std::vector<Colour> kept(800, 0u);
    const std::vector<Colour> in(800, 0xFFFFFFFFu);
    ChangedEdges edges;
    EXPECT_EQ(CopyChangedBlocks(in.data(), kept.data(), 800, ChangeBlockWidth(800), edges),
              (std::uint64_t{1} << 62) - 1);
    EXPECT_EQ(kept, in);
}

// Comparing only candidate blocks reports those of the changed blocks, and
// copies nothing else.
TEST(CopyChangedBlocks, ComparesOnlyTheCandidates) {
    for (const ChangeCase& c : ChangeCases) {
        SCOPED_TRACE(c.Name);
        const auto width = static_cast<std::size_t>(c.Width);
        const std::int32_t blockWidth = ChangeBlockWidth(c.Width);
        for (const std::uint64_t candidates :
             {~std::uint64_t{0}, c.Blocks, c.Blocks & (c.Blocks - 1), std::uint64_t{0}}) {
            std::vector<Colour> kept(width, 0xFF102030u);
            std::vector<Colour> in = kept;
            for (const std::int32_t x : c.Changed) in[static_cast<std::size_t>(x)] ^= 1u;
            EXPECT_EQ(CopyChangedBlocks(in.data(), kept.data(), c.Width, blockWidth, candidates),
                      c.Blocks & candidates);
            for (std::size_t k = 0; k < width; ++k) {
                const bool copied =
                    ((candidates >> (k / static_cast<std::size_t>(blockWidth))) & 1u) != 0;
                EXPECT_EQ(kept[k], copied ? in[k] : 0xFF102030u) << k;
            }
        }
    }
}

// The edges of each changed block: the unchanged pixels before its first
// change and after its last, the last block's end being the row's.
TEST(CopyChangedBlocks, NotesWhereInEachBlockTheChangesLie) {
    for (const ChangeCase& c : ChangeCases) {
        SCOPED_TRACE(c.Name);
        const std::int32_t blockWidth = ChangeBlockWidth(c.Width);
        std::vector<Colour> kept(static_cast<std::size_t>(c.Width), 0xFF102030u);
        std::vector<Colour> in = kept;
        for (const std::int32_t x : c.Changed) in[static_cast<std::size_t>(x)] ^= 1u;
        ChangedEdges edges;
        ASSERT_EQ(CopyChangedBlocks(in.data(), kept.data(), c.Width, blockWidth, edges), c.Blocks);
        EXPECT_EQ(kept, in);
        // The first and the last change of each block.
        std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> spans;
        for (const std::int32_t x : c.Changed) {
            const auto at = spans.try_emplace(x / blockWidth, x, x).first;
            at->second = {std::min(at->second.first, x), std::max(at->second.second, x)};
        }
        for (const auto& [block, span] : spans) {
            const std::int32_t start = block * blockWidth;
            const std::int32_t end = std::min(c.Width, start + blockWidth) - 1;
            const auto at = static_cast<std::size_t>(block);
            EXPECT_EQ(start + edges.Before[at], span.first) << "block " << block;
            EXPECT_EQ(end - edges.After[at], span.second) << "block " << block;
        }
    }
}

// Changes added up over two copies: each block spans those of both.
TEST(AddChanges, SpansTheChangesOfBothCopies) {
    std::uint64_t since = 0b0110;
    ChangedEdges sinceEdges;
    sinceEdges.Before[1] = 3;
    sinceEdges.After[1] = 2;
    sinceEdges.Before[2] = 0;
    sinceEdges.After[2] = 5;
    ChangedEdges later;
    later.Before[0] = 4;
    later.After[0] = 1;
    later.Before[1] = 5;
    later.After[1] = 0;
    later.Before[2] = 9;  // a block that did not change this time: not taken
    AddChanges(0b0011, later, since, sinceEdges);
    EXPECT_EQ(since, 0b0111u);
    EXPECT_EQ(sinceEdges.Before[0], 4) << "a block new in the later copy";
    EXPECT_EQ(sinceEdges.After[0], 1);
    EXPECT_EQ(sinceEdges.Before[1], 3) << "a block of both";
    EXPECT_EQ(sinceEdges.After[1], 0);
    EXPECT_EQ(sinceEdges.Before[2], 0) << "a block of the earlier copy alone";
    EXPECT_EQ(sinceEdges.After[2], 5);
}

// The blocks of a row that share a pixel with blocks of another size.
TEST(BlocksOver, MarksEveryBlockSharingAPixel) {
    struct OverCase {
        const char* Name;
        std::uint64_t Blocks;
        std::int32_t Shift, Width;
        std::uint64_t Over;
    };
    // 800 pixels: blocks of 16 against blocks of 13.
    const OverCase cases[] = {
        {"none", 0, 4, 800, 0},
        {"the first, pixels 0 to 15, over blocks 0 and 1", 1, 4, 800, 0b11},
        {"pixels 16 to 31 over blocks 1 and 2", 0b10, 4, 800, 0b110},
        {"pixels 48 to 63 over blocks 3 and 4", 0b1000, 4, 800, 0b11000},
        {"the last, pixels 784 to 799, over blocks 60 and 61", std::uint64_t{1} << 49, 4, 800,
         std::uint64_t{3} << 60},
        {"every block over every block", ~std::uint64_t{0}, 4, 800, (std::uint64_t{1} << 62) - 1},
        {"blocks past the row's end", ~std::uint64_t{0} << 50, 4, 800, 0},
        {"one pixel a block, 64 wide", ~std::uint64_t{0}, 0, 64, ~std::uint64_t{0}},
        {"a short row", 0b100, 0, 5, 0b100},
    };
    for (const OverCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlocksOver(c.Blocks, c.Shift, c.Width, ChangeBlockWidth(c.Width)), c.Over);
    }
}

}  // namespace
}  // namespace stern
