/*
 * Checks ForEachClippedLinePixel against a brute-force oracle that tests every pixel of a small
 * raster, and checks OffscreenImage's MoveTo/LineTo polylines. The line cases include end points
 * far outside the raster and at the 32-bit extremes, so clipping has to pick exactly the pixels
 * the unclipped line would set. The LineTo tests fix the rules the scene's drawing relies on: the
 * end point is left unset, the pen moves to it, and the pen colour is used.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "scene/OffscreenImage.h"
#include "scene/RasterLine.h"

namespace stern {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

using PixelSet = std::set<std::pair<std::int64_t, std::int64_t>>;

// Independent oracle: a raster pixel belongs to the line when its step k
// along the major axis lies in [0, n) and the minor coordinate at k, rounded
// with halves away from the start, is the pixel's.
PixelSet OraclePixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width,
                      int height) {
    // With 32-bit end points, k and the minor length can each reach about 2^32, so 2 * k *
    // minorLength can pass 2^65 and overflow 64 bits.
    __extension__ typedef __int128 Wide;
    PixelSet pixels;
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::int64_t major = xMajor ? x - x0 : y - y0;
            // k counts steps from the start in the line's own direction: with dx = -6 and x = x0 -
            // 2, k is 2.
            const std::int64_t k = (xMajor ? dx : dy) < 0 ? -major : major;
            // A zero-length line has no pixels, and k >= n leaves out the end point, as LineTo
            // does.
            if (n == 0 || k < 0 || k >= n) continue;
            const std::int64_t minorLength = xMajor ? ady : adx;
            const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
            // The rounded k * minorLength / n with halves rounding up. For k = 1, minorLength = 1,
            // n = 2: (2 + 2) / 4 = 1. For n = 3: (2 + 3) / 6 = 0.
            const Wide q = (Wide(2) * k * minorLength + n) / (Wide(2) * n);
            // The sign is applied after rounding, so halves round away from the start whichever
            // way the minor axis runs.
            const Wide minor = Wide(xMajor ? y0 : x0) + minorSign * q;
            if (minor == (xMajor ? y : x)) pixels.insert({x, y});
        }
    }
    return pixels;
}

// Collects what the clipper reports, failing on any pixel outside the raster and on any pixel
// reported twice, so the set can be compared with the oracle's.
PixelSet DrawnPixels(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int width,
                     int height) {
    PixelSet pixels;
    ForEachClippedLinePixel(x0, y0, x1, y1, width, height, [&](std::int32_t x, std::int32_t y) {
        EXPECT_TRUE(x >= 0 && y >= 0 && x < width && y < height) << x << " " << y;
        EXPECT_TRUE(pixels.insert({x, y}).second) << "pixel drawn twice";
    });
    return pixels;
}

struct LineCase {
    const char* name;
    std::int32_t x0, y0, x1, y1;
};

// The case that misses the raster must give an empty set on both sides.
TEST(RasterLine, ClippedLinesSetExactlyThePixelsOfTheWholeLine) {
    constexpr int W = 23, H = 17;
    const LineCase cases[] = {
        {"inside, shallow", 2, 3, 20, 9},
        {"inside, steep, backwards", 18, 15, 12, 1},
        {"exact diagonal", 0, 0, 16, 16},
        {"horizontal across", -40, 8, 60, 8},
        {"vertical across", 11, -5, 11, 40},
        {"both ends outside, crossing a corner", -10, 12, 8, -6},
        {"entering through the bottom", 30, 40, 5, 2},
        {"missing the raster", -5, -1, 30, -20},
        {"along the top edge", -3, 0, 30, 0},
        {"along the right edge, upwards", 22, 30, 22, -30},
        {"far ends, shallow", Min, -1000000, Max, 1000003},
        {"far ends, steep", 7, Min, 15, Max},
        {"corner to corner of the 32-bit plane", Max, Max, Min, Min},
        {"far end, near start", 4, 5, Max, Min},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(DrawnPixels(c.x0, c.y0, c.x1, c.y1, W, H),
                  OraclePixels(c.x0, c.y0, c.x1, c.y1, W, H))
            << c.name;
    }
}

TEST(LineTo, LeavesTheEndPointUnsetAndMovesThePen) {
    OffscreenImage image(10, 10, White);
    image.MoveTo(1, 1);
    image.LineTo(5, 1);
    EXPECT_EQ(image.Pixel(1, 1), Black);
    EXPECT_EQ(image.Pixel(4, 1), Black);
    EXPECT_EQ(image.Pixel(5, 1), White) << "end point excluded";
    EXPECT_EQ(image.PenX(), 5);
    EXPECT_EQ(image.PenY(), 1);
    // The second segment starts at (5, 1), so that pixel is set now, and its own end (5, 6) stays
    // unset.
    image.LineTo(5, 6);  // the polyline continues and sets the previous end
    EXPECT_EQ(image.Pixel(5, 1), Black);
    EXPECT_EQ(image.Pixel(5, 6), White);
}

// A zero-length segment sets no pixel, not even its start, which matches the oracle's n == 0 case.
TEST(LineTo, ToTheSamePointDrawsNothing) {
    OffscreenImage image(10, 10, White);
    image.MoveTo(3, 3);
    image.LineTo(3, 3);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(image.Pixel(x, y), White);
}

TEST(LineTo, DrawsInThePenColour) {
    OffscreenImage image(10, 10, White);
    image.Pen.Color = Red;
    image.MoveTo(0, 0);
    image.LineTo(3, 3);
    EXPECT_EQ(image.Pixel(2, 2), Red);
}

}  // namespace
}  // namespace stern
