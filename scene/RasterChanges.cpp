#include "scene/RasterChanges.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace stern {

namespace {

// Whether `count` pixels of `a` and `b` differ. WebAssembly's memcmp
// compares four bytes a step and took four times as long over a scene as
// eight pixels at a time in four 64-bit words without a branch; the native
// library's memcmp uses the processor's widest vectors and stops at the
// first difference, and was two to three times faster than that loop.
bool Differ(const Colour* a, const Colour* b, std::size_t count) {
#if defined(__EMSCRIPTEN__)
    std::uint64_t d0 = 0, d1 = 0, d2 = 0, d3 = 0;
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        std::uint64_t x[4], y[4];
        std::memcpy(x, a + k, sizeof x);
        std::memcpy(y, b + k, sizeof y);
        d0 |= x[0] ^ y[0];
        d1 |= x[1] ^ y[1];
        d2 |= x[2] ^ y[2];
        d3 |= x[3] ^ y[3];
    }
    for (; k < count; ++k) d0 |= a[k] ^ b[k];
    return (d0 | d1 | d2 | d3) != 0;
#else
    return std::memcmp(a, b, count * sizeof(Colour)) != 0;
#endif
}

// The blocks of `candidates` that differ, copied; with `edges`, where in
// each the changes lie.
std::uint64_t CopyBlocks(const Colour* in, Colour* kept, std::int32_t width,
                         std::int32_t blockWidth, std::uint64_t candidates, ChangedEdges* edges) {
    const auto pixels = static_cast<std::size_t>(width);
    const auto block = static_cast<std::size_t>(blockWidth);
    std::uint64_t changed = 0;
    while (candidates != 0) {
        const int bit = std::countr_zero(candidates);
        candidates &= candidates - 1;
        const std::size_t from = static_cast<std::size_t>(bit) * block;
        if (from >= pixels) break;
        const std::size_t count = std::min(block, pixels - from);
        if (!Differ(in + from, kept + from, count)) continue;
        if (edges != nullptr) {
            std::size_t first = 0, last = count - 1;
            while (in[from + first] == kept[from + first]) ++first;
            while (in[from + last] == kept[from + last]) --last;
            constexpr std::size_t Most = 0xFFFF;
            edges->Before[static_cast<std::size_t>(bit)] =
                static_cast<std::uint16_t>(std::min(first, Most));
            edges->After[static_cast<std::size_t>(bit)] =
                static_cast<std::uint16_t>(std::min(count - 1 - last, Most));
        }
        std::memcpy(kept + from, in + from, count * sizeof(Colour));
        changed |= std::uint64_t{1} << bit;
    }
    return changed;
}

}  // namespace

std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, std::uint64_t candidates) {
    return CopyBlocks(in, kept, width, blockWidth, candidates, nullptr);
}

std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, ChangedEdges& edges) {
    // Most rows of a slider step are unchanged: one comparison for them.
    if (!Differ(in, kept, static_cast<std::size_t>(width))) return 0;
    return CopyBlocks(in, kept, width, blockWidth, ~std::uint64_t{0}, &edges);
}

std::uint64_t CopyChangedBlocks(const Colour* in, Colour* kept, std::int32_t width,
                                std::int32_t blockWidth, std::uint64_t candidates,
                                ChangedEdges& edges) {
    return CopyBlocks(in, kept, width, blockWidth, candidates, &edges);
}

void AddChanges(std::uint64_t changed, const ChangedEdges& edges, std::uint64_t& since,
                ChangedEdges& sinceEdges) {
    for (std::uint64_t bits = changed; bits != 0; bits &= bits - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
        const bool before = (since >> bit & 1u) != 0;
        sinceEdges.Before[bit] =
            before ? std::min(sinceEdges.Before[bit], edges.Before[bit]) : edges.Before[bit];
        sinceEdges.After[bit] =
            before ? std::min(sinceEdges.After[bit], edges.After[bit]) : edges.After[bit];
    }
    since |= changed;
}

std::uint64_t BlocksOver(std::uint64_t blocks, std::int32_t shift, std::int32_t width,
                         std::int32_t blockWidth) {
    std::uint64_t over = 0;
    while (blocks != 0) {
        const auto bit = static_cast<std::int64_t>(std::countr_zero(blocks));
        blocks &= blocks - 1;
        const std::int64_t from = bit << shift;
        if (from >= width) break;
        const std::int64_t last = std::min<std::int64_t>(width, (bit + 1) << shift) - 1;
        const std::int64_t first = from / blockWidth, end = last / blockWidth + 1;
        // Bits [first, end) of at most 64.
        const std::uint64_t upTo = end >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << end) - 1;
        over |= upTo & ~((std::uint64_t{1} << first) - 1);
    }
    return over;
}

}  // namespace stern
