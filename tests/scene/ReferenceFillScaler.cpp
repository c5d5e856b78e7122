/*
 * Computes a reference box-filter reduction of a picture to a target size. Each axis gets taps:
 * fixed-point weights that record how much of each target pixel every source pixel covers, once
 * the source is enlarged by PreScale. A first pass reduces every source row across into 16-bit
 * channel sums that keep 8 extra fraction bits. A second pass weights those rows down into each
 * target row and packs opaque colours.
 */
#include "ReferenceFillScaler.h"

#include <algorithm>

namespace stern::testing {

namespace {

// The weights are fixed point with 16 fraction bits, and each target pixel's weights add up to
// exactly WeightUnit.
constexpr std::uint32_t WeightUnit = 1u << 16;

// Target pixel i takes the source pixels First[i], First[i] + 1, ... with
// the weights Weights[Begin[i]] up to Weights[Begin[i + 1]] - 1.
struct Taps {
    std::vector<std::int32_t> First;
    std::vector<std::size_t> Begin;
    std::vector<std::uint32_t> Weights;
};

// Source pixel j spans [j * sourceSpan, (j + 1) * sourceSpan) and target pixel i spans [i *
// enlarged, (i + 1) * enlarged). Both axes add up to source * target * preScale, so the target
// covers the source exactly. Example: source 3, target 2, preScale 1 gives target pixel 0 the
// shares 43691 and 21845.
Taps BuildTaps(std::int32_t source, std::int32_t target, std::int32_t preScale) {
    Taps taps;
    const std::int64_t enlarged = std::int64_t{preScale} * source;
    const std::int64_t sourceSpan = std::int64_t{preScale} * target;
    taps.First.assign(static_cast<std::size_t>(target), 0);
    taps.Begin.assign(static_cast<std::size_t>(target) + 1, 0);
    for (std::int32_t i = 0; i < target; ++i) {
        const std::int64_t from = i * enlarged, to = (i + 1) * enlarged;
        const auto first = static_cast<std::int32_t>(from / sourceSpan);
        taps.First[static_cast<std::size_t>(i)] = first;
        const std::size_t begin = taps.Weights.size();
        std::size_t largest = begin;
        std::uint32_t sum = 0;
        // Takes every source pixel that starts before the target pixel ends.
        for (std::int64_t j = first; j * sourceSpan < to; ++j) {
            const std::int64_t overlap =
                std::min(to, (j + 1) * sourceSpan) - std::max(from, j * sourceSpan);
            // The covered fraction of the target pixel, rounded to the nearest unit.
            const auto share =
                static_cast<std::uint32_t>((overlap * WeightUnit + enlarged / 2) / enlarged);
            taps.Weights.push_back(share);
            sum += share;
            if (share > taps.Weights[largest]) largest = taps.Weights.size() - 1;
        }
        // The rounding error goes to the largest share, the first one on ties, and unsigned
        // arithmetic also handles a negative correction. Example: three equal overlaps of 21845
        // each add up to 65535, so the first becomes 21846.
        taps.Weights[largest] = taps.Weights[largest] + WeightUnit - sum;
        taps.Begin[static_cast<std::size_t>(i) + 1] = taps.Weights.size();
    }
    return taps;
}

}  // namespace

std::vector<Colour> ReferenceFill(const PictureView& source, const ScreenFill& fill) {
    const std::int32_t width = fill.Target.Width, height = fill.Target.Height;
    std::vector<Colour> target(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const Taps columns = BuildTaps(source.Width, width, fill.PreScale);
    const Taps rows = BuildTaps(source.Height, height, fill.PreScale);
    const auto stride = static_cast<std::size_t>(width) * 3;
    // Holds, for every source row, the target's columns with three 16-bit channel sums each.
    std::vector<std::uint16_t> across(stride * static_cast<std::size_t>(source.Height));
    for (std::int32_t y = 0; y < source.Height; ++y) {
        const Colour* in = source.Row(y);
        std::uint16_t* out = across.data() + static_cast<std::size_t>(y) * stride;
        for (std::size_t i = 0; i < static_cast<std::size_t>(width); ++i) {
            // Starts at the tap's first source pixel and moves one pixel per weight.
            const Colour* pixel = in + columns.First[i];
            std::uint32_t r = 0, g = 0, b = 0;
            for (std::size_t k = columns.Begin[i]; k < columns.Begin[i + 1]; ++k, ++pixel) {
                const std::uint32_t w = columns.Weights[k];
                r += w * ((*pixel >> 16) & 0xFFu);
                g += w * ((*pixel >> 8) & 0xFFu);
                b += w * (*pixel & 0xFFu);
            }
            // The weights add up to 65536, so r is at most 65536 * 255. Shifting right by 8 with
            // rounding leaves at most 65280, which fits in 16 bits.
            out[3 * i] = static_cast<std::uint16_t>((r + 0x80u) >> 8);
            out[3 * i + 1] = static_cast<std::uint16_t>((g + 0x80u) >> 8);
            out[3 * i + 2] = static_cast<std::uint16_t>((b + 0x80u) >> 8);
        }
    }
    for (std::int32_t y = 0; y < height; ++y) {
        const auto row = static_cast<std::size_t>(y);
        Colour* out = target.data() + row * static_cast<std::size_t>(width);
        const std::uint16_t* firstRow =
            across.data() + static_cast<std::size_t>(rows.First[row]) * stride;
        for (std::size_t i = 0; i < static_cast<std::size_t>(width); ++i) {
            // Starting at half of 1 << 24 makes the final shift round to the nearest value. The
            // largest sum, 65536 * 65280 plus this half, still fits in 32 bits.
            std::uint32_t r = 0x800000u, g = 0x800000u, b = 0x800000u;
            const std::uint16_t* sums = firstRow + 3 * i;
            for (std::size_t k = rows.Begin[row]; k < rows.Begin[row + 1]; ++k, sums += stride) {
                const std::uint32_t w = rows.Weights[k];
                r += w * sums[0];
                g += w * sums[1];
                b += w * sums[2];
            }
            // The 24-bit shift removes 16 weight bits and 8 kept fraction bits. Alpha is set
            // opaque, and red, green and blue sit in bits 16, 8 and 0, as they were read.
            out[i] = 0xFF000000u | (r >> 24) << 16 | (g >> 24) << 8 | (b >> 24);
        }
    }
    return target;
}

}  // namespace stern::testing
