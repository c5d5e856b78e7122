#include "scene/FillScaler.h"

#include <algorithm>

#include "orbit/CheckErrors.h"

namespace stern {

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
    First.assign(static_cast<std::size_t>(target), 0);
    Begin.assign(static_cast<std::size_t>(target) + 1, 0);
    Weights.clear();
    for (std::int32_t i = 0; i < target; ++i) {
        const std::int64_t from = i * enlarged, to = (i + 1) * enlarged;
        const auto first = static_cast<std::int32_t>(from / sourceSpan);
        First[static_cast<std::size_t>(i)] = first;
        // The overlaps, as shares of WeightUnit; the largest takes what the
        // rounding leaves, so that the shares add up exactly.
        const std::size_t begin = Weights.size();
        std::size_t largest = begin;
        std::uint32_t sum = 0;
        for (std::int64_t j = first; j * sourceSpan < to; ++j) {
            const std::int64_t overlap =
                std::min(to, (j + 1) * sourceSpan) - std::max(from, j * sourceSpan);
            const auto share =
                static_cast<std::uint32_t>((overlap * WeightUnit + enlarged / 2) / enlarged);
            Weights.push_back(share);
            sum += share;
            if (share > Weights[largest]) largest = Weights.size() - 1;
        }
        Weights[largest] = Weights[largest] + WeightUnit - sum;
        Begin[static_cast<std::size_t>(i) + 1] = Weights.size();
    }
}

void FillScaler::Scale(const PictureView& source, const ScreenFill& fill, Colour* target,
                       std::ptrdiff_t targetStride) {
    const std::int32_t width = fill.Target.Width, height = fill.Target.Height;
    if (source.Width <= 0 || source.Height <= 0 || width <= 0 || height <= 0) return;
    // Far beyond any screen; within it the products of Taps::Build fit 64 bits.
    constexpr std::int64_t Largest = std::int64_t{1} << 30;
    if (std::int64_t{fill.PreScale} * std::max(source.Width, source.Height) > Largest ||
        std::int64_t{fill.PreScale} * std::max(width, height) > Largest)
        throw RangeCheckError();
    columns_.Build(source.Width, width, fill.PreScale);
    rows_.Build(source.Height, height, fill.PreScale);

    // Across each source row: channel sums of at most 255 * 2^16, kept with
    // eight bits below the channel's unit, in 16 bits, so that the second
    // pass stays in 32 bits (below 2^16 * 2^16).
    const auto columns = static_cast<std::size_t>(width);
    across_.resize(columns * 3 * static_cast<std::size_t>(source.Height));
    for (std::int32_t y = 0; y < source.Height; ++y) {
        const Colour* in = source.Row(y);
        std::uint16_t* out = across_.data() + static_cast<std::size_t>(y) * columns * 3;
        for (std::size_t i = 0; i < columns; ++i) {
            const Colour* pixel = in + columns_.First[i];
            std::uint32_t r = 0, g = 0, b = 0;
            for (std::size_t k = columns_.Begin[i]; k < columns_.Begin[i + 1]; ++k, ++pixel) {
                const std::uint32_t w = columns_.Weights[k];
                r += w * ((*pixel >> 16) & 0xFFu);
                g += w * ((*pixel >> 8) & 0xFFu);
                b += w * (*pixel & 0xFFu);
            }
            out[3 * i] = static_cast<std::uint16_t>((r + 0x80u) >> 8);
            out[3 * i + 1] = static_cast<std::uint16_t>((g + 0x80u) >> 8);
            out[3 * i + 2] = static_cast<std::uint16_t>((b + 0x80u) >> 8);
        }
    }

    // Down each column: the sums carry 2^24 per channel unit.
    for (std::int32_t y = 0; y < height; ++y) {
        const auto row = static_cast<std::size_t>(y);
        Colour* out = target + y * targetStride;
        const std::uint16_t* firstRow =
            across_.data() + static_cast<std::size_t>(rows_.First[row]) * columns * 3;
        for (std::size_t i = 0; i < columns; ++i) {
            std::uint32_t r = 0x800000u, g = 0x800000u, b = 0x800000u;
            const std::uint16_t* sums = firstRow + 3 * i;
            for (std::size_t k = rows_.Begin[row]; k < rows_.Begin[row + 1];
                 ++k, sums += columns * 3) {
                const std::uint32_t w = rows_.Weights[k];
                r += w * sums[0];
                g += w * sums[1];
                b += w * sums[2];
            }
            out[i] = 0xFF000000u | (r >> 24) << 16 | (g >> 24) << 8 | (b >> 24);
        }
    }
}

}  // namespace stern
