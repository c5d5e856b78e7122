#include "scene/RasterChanges.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace stern {

std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth) {
    const auto pixels = static_cast<std::size_t>(width);
    // Most rows of a slider step are unchanged: one comparison for them.
    if (std::memcmp(in, kept, pixels * sizeof(Colour)) == 0) return 0;
    const auto block = static_cast<std::size_t>(blockWidth);
    std::uint64_t changed = 0;
    for (std::size_t from = 0, bit = 0; from < pixels; from += block, ++bit) {
        const std::size_t bytes = std::min(block, pixels - from) * sizeof(Colour);
        if (std::memcmp(in + from, kept + from, bytes) == 0) continue;
        std::memcpy(kept + from, in + from, bytes);
        changed |= std::uint64_t{1} << bit;
    }
    return changed;
}

}  // namespace stern
