#pragma once
// Which parts of a raster changed since the last copy of it, found while
// copying: a redraw rewrites every pixel, but a slider step changes only a
// few lines, and whatever follows the copy (a smooth reduction, a repaint)
// need only redo those.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "scene/Colour.h"

namespace stern {

// A row is compared in at most 64 blocks, so that its changes are one word.
inline constexpr std::int32_t ChangeBlockWidth(std::int32_t width) { return (width + 63) / 64; }

// Where the changes of a row's changed blocks lie: how many pixels at the
// start and at the end of each block stayed the same. A line crosses a
// block in a pixel or two, and a reduction need only redo what those feed.
// Counts above 65535 are noted as 65535, which only widens a span. The
// counts of a block that did not change mean nothing.
struct ChangedEdges {
    std::array<std::uint16_t, 64> Before{};
    std::array<std::uint16_t, 64> After{};
};

// Copies the `width` pixels of `in` into `kept` where they differ, returns
// one bit per block of `blockWidth` pixels that differed, the first block
// in the lowest bit, and notes in `edges` where in those blocks the
// changes lie.
std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, ChangedEdges& edges);
// The same, comparing only the blocks marked in `candidates`: where the
// others are known to be equal, as far less to read; with or without the
// edges.
std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, std::uint64_t candidates,
                                ChangedEdges& edges);
std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, std::uint64_t candidates);

// The pixels of blocks [first, last] of a row that hold all their changes
// in a set of rows: Take each row's changes, then read the first and the
// last changed pixel. Each of the two blocks must have changed in one of
// the rows at least.
struct ChangedSpan {
    std::int32_t Before = std::numeric_limits<std::int32_t>::max();
    std::int32_t After = std::numeric_limits<std::int32_t>::max();

    void Take(std::uint64_t changed, const ChangedEdges& edges, int first, int last) {
        const auto f = static_cast<std::size_t>(first), l = static_cast<std::size_t>(last);
        if ((changed >> f & 1u) != 0) Before = std::min<std::int32_t>(Before, edges.Before[f]);
        if ((changed >> l & 1u) != 0) After = std::min<std::int32_t>(After, edges.After[l]);
    }
    std::int32_t FirstPixel(int first, std::int32_t blockWidth) const {
        return first * blockWidth + Before;
    }
    std::int32_t LastPixel(int last, std::int32_t width, std::int32_t blockWidth) const {
        return std::min(width, (last + 1) * blockWidth) - 1 - After;
    }
};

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
