/*
 * Checks DrawMarker against its 13-pixel shape. Each case draws on a 12 x 10 image filled with the
 * sentinel colour. The pixels that differ from the sentinel must equal the shape's offsets moved
 * to the centre and clipped to the image, and each must be red. A second test puts the centre at
 * the 32-bit limits, expects IntegerOverflowError, and checks that nothing was drawn.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>

#include "SceneFixture.h"
#include "orbit/CheckErrors.h"
#include "scene/DrawMarker.h"

namespace stern {
namespace {

using testing::Sentinel;

// The marker: a 3 x 3 square with a one-pixel arm on each side.
const std::set<std::pair<int, int>> MarkerShape = {
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0},  {-1, 1},
    {0, 1},   {1, 1},  {0, -2}, {0, 2},  {2, 0}, {-2, 0},
};

// Any pixel written outside the expected shape shows up here, in any colour but the sentinel's.
std::set<std::pair<int, int>> SetPixels(const OffscreenImage& image) {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != Sentinel) pixels.insert({x, y});
    return pixels;
}

struct MarkerCase {
    const char* name;
    std::int32_t x, y;
};

TEST(DrawMarker, DrawsTheInsidePartOfItsShape) {
    const MarkerCase cases[] = {
        {"inside", 5, 5},      {"top-left corner", 0, 0},      {"right edge", 11, 4},
        {"bottom edge", 6, 9}, {"one beyond the left", -1, 5}, {"far outside", -1000, 3},
    };
    for (const MarkerCase& c : cases) {
        OffscreenImage image(12, 10, Sentinel);
        DrawMarker(image, c.x, c.y, Red);
        std::set<std::pair<int, int>> expected;
        // At the top-left corner (0, 0), only offsets with dx >= 0 and dy >= 0 survive the clip,
        // which leaves 6 pixels.
        for (const auto& [dx, dy] : MarkerShape) {
            const int x = c.x + dx, y = c.y + dy;
            if (x >= 0 && y >= 0 && x < 12 && y < 10) expected.insert({x, y});
        }
        EXPECT_EQ(SetPixels(image), expected) << c.name;
        for (const auto& [x, y] : expected) EXPECT_EQ(image.Pixel(x, y), Red) << c.name;
    }
}

TEST(DrawMarker, NeighbourBeyondThe32BitRangeRaisesOverflow) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    OffscreenImage image(12, 10, Sentinel);
    // The right arm's column, Max + 1, does not fit in int32_t.
    EXPECT_THROW(DrawMarker(image, Max, 5, Red), IntegerOverflowError);
    EXPECT_THROW(DrawMarker(image, 5, Min, Red), IntegerOverflowError);
    // (5, Min) itself and (4, Min) are outside and dropped before the failing (4, Min - 1).
    EXPECT_TRUE(SetPixels(image).empty());
}

}  // namespace
}  // namespace stern
