#pragma once
// Which parts of a raster changed since the last copy of it, found while
// copying: a redraw rewrites every pixel, but a slider step changes only a
// few lines, and whatever follows the copy (a smooth reduction, a repaint)
// need only redo those.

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

// The blocks of `blockWidth` pixels of a row `width` pixels wide that share
// a pixel with the blocks of 2^shift pixels marked in `blocks`, such as the
// raster's blocks written since its last copy (OffscreenImage).
std::uint64_t BlocksOver(std::uint64_t blocks, std::int32_t shift, std::int32_t width,
                         std::int32_t blockWidth);

}  // namespace stern
