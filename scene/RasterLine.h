#pragma once
// The pixels of a one-pixel line, clipped to a raster.
//
// The line from (x0, y0) to (x1, y1) has max(|dx|, |dy|) pixels, one per step
// along its major axis, the end point excluded. At step k the minor
// coordinate has moved round(k * minor / major) pixels, halves away from the
// start. Clipping finds the first and last step inside the raster in closed
// form, so a line whose ends lie anywhere in the 32-bit plane costs only the
// pixels it actually sets, and the pixels inside are those of the unclipped
// line.

#include <algorithm>
#include <cstdint>

namespace stern {

namespace raster_line_detail {

__extension__ typedef __int128 Wide;  // products of two 33-bit magnitudes

// Smallest k >= 0 with numerator / denominator <= k, for positive denominator.
inline Wide CeilDiv(Wide numerator, Wide denominator) {
    Wide q = numerator / denominator;
    if (numerator % denominator != 0 && numerator > 0) ++q;
    return q;
}

// Walks the steps [first, last] of a line along its major axis and hands each
// pixel to plot(major, minor).
template <typename Plot>
void WalkMajorAxis(std::int64_t major0, std::int64_t minor0, std::int64_t majorLength,
                   std::int64_t minorLength, int majorSign, int minorSign, std::int64_t majorLimit,
                   std::int64_t minorLimit, Plot&& plot) {
    if (majorLength == 0) return;
    const std::int64_t majorEnd = major0 + majorSign * majorLength;
    const std::int64_t minorEnd = minor0 + minorSign * minorLength;
    if (major0 >= 0 && major0 < majorLimit && minor0 >= 0 && minor0 < minorLimit && majorEnd >= 0 &&
        majorEnd < majorLimit && minorEnd >= 0 && minorEnd < minorLimit) {
        // Both ends inside, as for nearly every segment of the orbit: the
        // plain incremental walk, without clipping.
        std::int64_t remainder = majorLength;
        std::int64_t minor = minor0;
        std::int64_t major = major0;
        for (std::int64_t k = 0; k < majorLength; ++k) {
            plot(major, minor);
            major += majorSign;
            remainder += 2 * minorLength;
            if (remainder >= 2 * majorLength) {
                remainder -= 2 * majorLength;
                minor += minorSign;
            }
        }
        return;
    }
    Wide first = 0;
    Wide last = majorLength - 1;

    // Major coordinate inside [0, majorLimit).
    if (majorSign > 0) {
        first = std::max<Wide>(first, -major0);
        last = std::min<Wide>(last, majorLimit - 1 - major0);
    } else {
        first = std::max<Wide>(first, major0 - (majorLimit - 1));
        last = std::min<Wide>(last, major0);
    }
    if (first > last) return;

    // Minor offset q(k) = floor((2 k m + M) / (2 M)) must keep the minor
    // coordinate inside [0, minorLimit).
    const Wide twoMajor = Wide(2) * majorLength;
    const Wide twoMinor = Wide(2) * minorLength;
    Wide qLow, qHigh;
    if (minorSign >= 0) {
        qLow = -minor0;
        qHigh = minorLimit - 1 - minor0;
    } else {
        qLow = minor0 - (minorLimit - 1);
        qHigh = minor0;
    }
    if (minorLength == 0) {
        if (qLow > 0 || qHigh < 0) return;
    } else {
        if (qHigh < 0) return;
        if (qLow > 0) first = std::max(first, CeilDiv((2 * qLow - 1) * majorLength, twoMinor));
        last = std::min(last, CeilDiv((2 * qHigh + 1) * majorLength, twoMinor) - 1);
    }
    if (first > last) return;

    const Wide numerator = twoMinor * first + majorLength;
    std::int64_t remainder = static_cast<std::int64_t>(numerator % twoMajor);
    std::int64_t major = major0 + majorSign * static_cast<std::int64_t>(first);
    std::int64_t minor = minor0 + minorSign * static_cast<std::int64_t>(numerator / twoMajor);
    const std::int64_t stepRemainder = static_cast<std::int64_t>(twoMinor);
    const std::int64_t wrap = static_cast<std::int64_t>(twoMajor);
    for (Wide k = first; k <= last; ++k) {
        plot(major, minor);
        major += majorSign;
        remainder += stepRemainder;
        if (remainder >= wrap) {
            remainder -= wrap;
            minor += minorSign;
        }
    }
}

}  // namespace raster_line_detail

// Calls plot(x, y) for every pixel of the line inside [0, width) x [0, height).
template <typename Plot>
void ForEachClippedLinePixel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                             std::int32_t width, std::int32_t height, Plot&& plot) {
    using namespace raster_line_detail;
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : (dx > 0 ? 1 : 0);
    const int sy = dy < 0 ? -1 : (dy > 0 ? 1 : 0);
    if (adx >= ady) {
        WalkMajorAxis(x0, y0, adx, ady, sx, sy, width, height, [&](std::int64_t x, std::int64_t y) {
            plot(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        });
    } else {
        WalkMajorAxis(y0, x0, ady, adx, sy, sx, height, width, [&](std::int64_t y, std::int64_t x) {
            plot(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        });
    }
}

}  // namespace stern
