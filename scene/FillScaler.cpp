#include "scene/FillScaler.h"

#include <algorithm>

#include "orbit/CheckErrors.h"
#include "scene/BlockRuns.h"
#include "scene/RasterChanges.h"

namespace stern {

namespace {

// Red and blue of a pixel in one word, red at bit 32 and blue at bit 0: a
// sum of weights up to 2^16 times a channel stays below 2^24 in each half.
inline std::uint64_t RedBlue(Colour pixel) {
    return (std::uint64_t{pixel & 0xFF0000u} << 16) | (pixel & 0xFFu);
}

inline std::uint64_t Green(Colour pixel) { return (pixel >> 8) & 0xFFu; }

// The sums of one target column across a source row, kept with eight bits
// below the channel's unit: at most 65280 per channel, so that the sums
// down the rows, up to 2^16 times that plus the rounding, stay below 2^32
// in each half of a word.
inline std::uint64_t AcrossRedBlue(std::uint64_t sum) {
    return (((sum >> 32) + 0x80u) >> 8) << 32 | (((sum & 0xFFFFFFFFu) + 0x80u) >> 8);
}

inline std::uint64_t AcrossGreen(std::uint64_t sum) { return (sum + 0x80u) >> 8; }

// One source row reduced across for target columns [from, to], with
// `count` taps per column; the common counts are unrolled.
template <int Count>
void ReduceAcross(const Colour* in, const std::int32_t* index, const std::uint32_t* weights,
                  std::int32_t count, std::int32_t from, std::int32_t to, std::uint64_t* out) {
    const std::int32_t n = Count > 0 ? Count : count;
    for (std::int32_t i = from; i <= to; ++i, out += 2) {
        const std::int32_t* taps = index + static_cast<std::ptrdiff_t>(i) * n;
        const std::uint32_t* w = weights + static_cast<std::ptrdiff_t>(i) * n;
        std::uint64_t redBlue = 0, green = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            const Colour pixel = in[taps[k]];
            redBlue += w[k] * RedBlue(pixel);
            green += w[k] * Green(pixel);
        }
        out[0] = AcrossRedBlue(redBlue);
        out[1] = AcrossGreen(green);
    }
}

}  // namespace

void FillScaler::Taps::Build(std::int32_t source, std::int32_t target, std::int32_t preScale) {
    if (Source == source && Target == target && PreScale == preScale) return;
    Source = source;
    Target = target;
    PreScale = preScale;
    // Measured in 1/target of an enlarged pixel, target pixel i covers
    // [i E, (i + 1) E) with E = preScale * source, and source pixel j covers
    // [j k t, (j + 1) k t): the overlaps are whole numbers.
    const std::int64_t enlarged = std::int64_t{preScale} * source;
    const std::int64_t sourceSpan = std::int64_t{preScale} * target;
    const auto pixel = [&](std::int32_t i) { return std::pair{i * enlarged, (i + 1) * enlarged}; };
    Count = 0;
    for (std::int32_t i = 0; i < target; ++i) {
        const auto [from, to] = pixel(i);
        const std::int64_t first = from / sourceSpan, last = (to - 1) / sourceSpan;
        Count = std::max(Count, static_cast<std::int32_t>(last - first + 1));
    }
    const auto slots = static_cast<std::size_t>(target) * static_cast<std::size_t>(Count);
    Index.assign(slots, 0);
    Weights.assign(slots, 0);
    FirstTarget.assign(static_cast<std::size_t>(source), target);
    LastTarget.assign(static_cast<std::size_t>(source), -1);
    for (std::int32_t i = 0; i < target; ++i) {
        const auto [from, to] = pixel(i);
        const auto first = static_cast<std::int32_t>(from / sourceSpan);
        const std::size_t begin = static_cast<std::size_t>(i) * static_cast<std::size_t>(Count);
        // The overlaps, as shares of WeightUnit; the largest (the first of
        // equals) takes what the rounding leaves, so that the shares add up
        // exactly. Unused slots take the first pixel with no weight.
        std::size_t largest = begin, slot = begin;
        std::uint32_t sum = 0;
        for (std::int64_t j = first; j * sourceSpan < to; ++j, ++slot) {
            const std::int64_t overlap =
                std::min(to, (j + 1) * sourceSpan) - std::max(from, j * sourceSpan);
            const auto share =
                static_cast<std::uint32_t>((overlap * WeightUnit + enlarged / 2) / enlarged);
            Index[slot] = static_cast<std::int32_t>(j);
            Weights[slot] = share;
            sum += share;
            if (share > Weights[largest]) largest = slot;
            const auto column = static_cast<std::size_t>(j);
            FirstTarget[column] = std::min(FirstTarget[column], i);
            LastTarget[column] = std::max(LastTarget[column], i);
        }
        for (; slot < begin + static_cast<std::size_t>(Count); ++slot) Index[slot] = first;
        Weights[largest] = Weights[largest] + WeightUnit - sum;
    }
}

bool FillScaler::Prepare(const PictureView& source, const ScreenFill& fill) {
    const std::int32_t width = fill.Target.Width, height = fill.Target.Height;
    if (source.Width <= 0 || source.Height <= 0 || width <= 0 || height <= 0) return false;
    // Far beyond any screen; within it the products of Taps::Build fit 64 bits.
    constexpr std::int64_t Largest = std::int64_t{1} << 30;
    if (std::int64_t{fill.PreScale} * std::max(source.Width, source.Height) > Largest ||
        std::int64_t{fill.PreScale} * std::max(width, height) > Largest)
        throw RangeCheckError();
    columns_.Build(source.Width, width, fill.PreScale);
    rows_.Build(source.Height, height, fill.PreScale);
    // The rows reduced across belong to the source of the last call.
    across_.resize(static_cast<std::size_t>(rows_.Count));
    for (AcrossSlot& slot : across_) slot.Row = -1;
    return true;
}

const std::uint64_t* FillScaler::AcrossRow(const PictureView& source, std::int32_t y,
                                           std::int32_t from, std::int32_t to) {
    AcrossSlot& slot = across_[static_cast<std::size_t>(y % rows_.Count)];
    if (slot.Row == y && slot.From == from && slot.To == to) return slot.Sums.data();
    slot.Row = y;
    slot.From = from;
    slot.To = to;
    slot.Sums.resize(2 * static_cast<std::size_t>(to - from + 1));
    const Colour* in = source.Row(y);
    const std::int32_t* index = columns_.Index.data();
    const std::uint32_t* weights = columns_.Weights.data();
    std::uint64_t* out = slot.Sums.data();
    switch (columns_.Count) {
        case 1:
            ReduceAcross<1>(in, index, weights, 1, from, to, out);
            break;
        case 2:
            ReduceAcross<2>(in, index, weights, 2, from, to, out);
            break;
        case 3:
            ReduceAcross<3>(in, index, weights, 3, from, to, out);
            break;
        default:
            ReduceAcross<0>(in, index, weights, columns_.Count, from, to, out);
            break;
    }
    return slot.Sums.data();
}

void FillScaler::ScaleRow(const PictureView& source, std::int32_t row, std::int32_t from,
                          std::int32_t to, Colour* out) {
    // Down the rows: the sums carry 2^24 per channel unit, with half a unit
    // added for the rounding.
    const auto begin = static_cast<std::size_t>(row) * static_cast<std::size_t>(rows_.Count);
    const auto width = static_cast<std::size_t>(to - from + 1);
    sums_.assign(2 * width, 0);
    for (std::size_t i = 0; i < width; ++i) {
        sums_[2 * i] = 0x0080000000800000u;
        sums_[2 * i + 1] = 0x800000u;
    }
    for (std::int32_t k = 0; k < rows_.Count; ++k) {
        const std::uint64_t w = rows_.Weights[begin + static_cast<std::size_t>(k)];
        if (w == 0) continue;
        const std::uint64_t* across =
            AcrossRow(source, rows_.Index[begin + static_cast<std::size_t>(k)], from, to);
        std::uint64_t* sum = sums_.data();
        for (std::size_t i = 0; i < 2 * width; ++i) sum[i] += w * across[i];
    }
    for (std::size_t i = 0; i < width; ++i) {
        const std::uint64_t redBlue = sums_[2 * i], green = sums_[2 * i + 1];
        out[static_cast<std::size_t>(from) + i] =
            static_cast<Colour>(0xFF000000u | (redBlue >> 56) << 16 | (green >> 24) << 8 |
                                ((redBlue & 0xFFFFFFFFu) >> 24));
    }
}

void FillScaler::Scale(const PictureView& source, const ScreenFill& fill, Colour* target,
                       std::ptrdiff_t targetStride) {
    // A following ScaleKnownChanges may start from this target.
    if (!Prepare(source, fill)) return Forget();
    SameTargetAsLast(source, fill, target, targetStride);
    for (std::int32_t y = 0; y < fill.Target.Height; ++y) {
        ScaleRow(source, y, 0, fill.Target.Width - 1, target + y * targetStride);
    }
}

bool FillScaler::SameTargetAsLast(const PictureView& source, const ScreenFill& fill,
                                  const Colour* target, std::ptrdiff_t targetStride) {
    const bool same = source.Width == lastWidth_ && source.Height == lastHeight_ &&
                      fill == lastFill_ && target == lastTarget_ && targetStride == lastStride_;
    lastWidth_ = source.Width;
    lastHeight_ = source.Height;
    lastFill_ = fill;
    lastTarget_ = target;
    lastStride_ = targetStride;
    return same;
}

void FillScaler::Forget() { lastTarget_ = nullptr; }

void FillScaler::ScaleKnownChanges(const PictureView& source, const std::uint64_t* changedRows,
                                   const ChangedEdges* changedEdges, const ScreenFill& fill,
                                   Colour* target, std::ptrdiff_t targetStride) {
    if (!Prepare(source, fill)) return Forget();
    const bool sameTarget = SameTargetAsLast(source, fill, target, targetStride);
    blockWidth_ = ChangeBlockWidth(source.Width);
    ScaleChangedRows(source, changedRows, changedEdges, sameTarget, target, targetStride);
}

void FillScaler::ScaleChangedRows(const PictureView& source, const std::uint64_t* changedRows,
                                  const ChangedEdges* changedEdges, bool sameTarget, Colour* target,
                                  std::ptrdiff_t targetStride) {
    const ScreenFill& fill = lastFill_;
    for (std::int32_t y = 0; y < fill.Target.Height; ++y) {
        Colour* out = target + y * targetStride;
        if (!sameTarget) {
            ScaleRow(source, y, 0, fill.Target.Width - 1, out);
            continue;
        }
        // The changed blocks of the rows this row takes; each run of them
        // is written again over the target columns that take any of its
        // changed source columns: from the first change in its first block
        // to the last in its last block.
        std::uint64_t changed = 0;
        const std::int32_t* rows =
            rows_.Index.data() + static_cast<std::ptrdiff_t>(y) * rows_.Count;
        for (std::int32_t k = 0; k < rows_.Count; ++k)
            changed |= changedRows[static_cast<std::size_t>(rows[k])];
        for (const BlockRun run : BlockRuns(changed)) {
            ChangedSpan span;
            for (std::int32_t k = 0; k < rows_.Count; ++k) {
                const auto row = static_cast<std::size_t>(rows[k]);
                span.Take(changedRows[row], changedEdges[row], run.First, run.End - 1);
            }
            const std::int32_t from = span.FirstPixel(run.First, blockWidth_);
            const std::int32_t to = span.LastPixel(run.End - 1, source.Width, blockWidth_);
            ScaleRow(source, y, columns_.FirstTarget[static_cast<std::size_t>(from)],
                     columns_.LastTarget[static_cast<std::size_t>(to)], out);
        }
    }
}

}  // namespace stern
