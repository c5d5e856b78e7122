#pragma once
// A few rectangles that together hold every changed block of a raster
// (RasterChanges), for a front-end whose every write of a rectangle costs
// a fixed time besides its pixels: the one rectangle around all changes of
// a slider step holds most of the ellipse's inside, unchanged, and one
// rectangle per run of blocks is a hundred writes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stern {

// Blocks [Left, Right) of rows [Top, Bottom).
struct BlockRectangle {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend bool operator==(const BlockRectangle&, const BlockRectangle&) = default;
};

// The rows are first taken in bands of this many, each run of changed
// blocks of a band one rectangle; the most rectangles a scene.
inline constexpr std::int32_t CoverBandRows = 16;
inline constexpr std::size_t CoverLimit = 32;

// The most rectangles for a raster shown enlarged `scale` times: one where
// it is not enlarged, as its rectangle around all changes is quickly
// written; CoverLimit where each raster pixel is several to write: in
// Chromium a key step at twice the size took a third less time with 32
// rectangles than with 8, and no less with 64 or 128.
constexpr std::size_t CoverLimitAt(std::int32_t scale) { return scale > 1 ? CoverLimit : 1; }

// At most `limit` rectangles that hold every block marked in rows
// [top, bottom) of `changedRows` (a row's blocks as CopyChangedBlocks
// returns them), and none where no block is marked. Of the bands'
// rectangles, the two whose merger adds the fewest unchanged blocks are
// merged while there are more than the limit, or while a merger adds none.
// The rectangles are valid until the next call; the lists are kept from
// one call to the next, so a scene allocates nothing once the first, which
// changes every row, has been covered.
class ChangeCover {
  public:
    // Sizes the lists for a raster of `rows` rows at once, so that no
    // cover of it allocates: a canvas first shown later, as a second
    // view's, then leaves the memory in use as it found it.
    void Reserve(std::int32_t rows);

    const std::vector<BlockRectangle>& Cover(const std::uint64_t* changedRows, std::int32_t top,
                                             std::int32_t bottom, std::size_t limit = CoverLimit);

  private:
    void FindPartner(std::size_t i);

    std::vector<BlockRectangle> cover_;
    // Each rectangle's cheapest partner and the cost of their merger, so
    // that a merger needs only the partners that involved the two found
    // again.
    std::vector<std::size_t> partner_;
    std::vector<std::int64_t> cost_;
};

}  // namespace stern
