#pragma once
// Which parts of a raster changed since the last copy of it, found while
// copying: a redraw rewrites every pixel, but a slider step changes only a
// few lines, and whatever follows the copy (a smooth reduction, a repaint)
// need only redo those.

#include <array>
#include <cstdint>

#include "scene/Colour.h"

namespace stern {

// A row is compared in at most 64 blocks, so that its changes are one word.
inline constexpr std::int32_t ChangeBlockWidth(std::int32_t width) { return (width + 63) / 64; }

// Copies the `width` pixels of `in` into `kept` where they differ, and
// returns one bit per block of `blockWidth` pixels that differed, the first
// block in the lowest bit.
std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth);
// The same, comparing only the blocks marked in `candidates`: where the
// others are known to be equal, as far less to read.
std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, std::uint64_t candidates);

// Where the changes of a row's changed blocks lie: how many pixels at the
// start and at the end of each block stayed the same. A line crosses a
// block in a pixel or two, and a reduction need only redo what those feed.
// Counts above 65535 are noted as 65535, which only widens a span. The
// counts of a block that did not change mean nothing.
struct ChangedEdges {
    std::array<std::uint16_t, 64> Before{};
    std::array<std::uint16_t, 64> After{};
};

// CopyChangedBlocks, noting the edges of each changed block in `edges`;
// over the whole row, or over the blocks marked in `candidates`.
std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, ChangedEdges& edges);
std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, std::uint64_t candidates,
                                ChangedEdges& edges);

// Adds the changes of a later copy (`changed`, `edges`) to those noted since
// some earlier time (`since`, `sinceEdges`): the blocks of either, each
// spanning the changes of both.
void AddChanges(std::uint64_t changed, const ChangedEdges& edges, std::uint64_t& since,
                ChangedEdges& sinceEdges);

// The blocks of `blockWidth` pixels of a row `width` pixels wide that share
// a pixel with the blocks of 2^shift pixels marked in `blocks`, such as the
// raster's blocks written since its last copy (OffscreenImage).
std::uint64_t BlocksOver(std::uint64_t blocks, std::int32_t shift, std::int32_t width,
                         std::int32_t blockWidth);

}  // namespace stern
