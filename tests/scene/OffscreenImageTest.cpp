#include <gtest/gtest.h>

#include <limits>

#include "SceneFixture.h"
#include "scene/OffscreenImage.h"

namespace stern {
namespace {

using testing::Sentinel;
using testing::SolidPicture;

TEST(OffscreenImage, HasTheSizeOfTheDrawingArea) {
    const OffscreenImage image;
    EXPECT_EQ(image.Width(), 800);
    EXPECT_EQ(image.Height(), 594);
}

TEST(SetPixel, IgnoresPixelsOutsideTheRaster) {
    OffscreenImage image(4, 3, Sentinel);
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {Max, Max}, {-Max, 1}}) {
        image.SetPixel(x, y, Black);
    }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(image.Pixel(x, y), Sentinel);
    image.SetPixel(3, 2, Red);
    EXPECT_EQ(image.Pixel(3, 2), Red);
}

TEST(Draw, CopiesThePictureAtItsOwnSizeAndKeepsTheRest) {
    OffscreenImage image(800, 594, Sentinel);
    const SolidPicture observed(800, 570, White);
    image.Draw(observed.View);
    EXPECT_EQ(image.Pixel(0, 0), White);
    EXPECT_EQ(image.Pixel(799, 569), White);
    for (int y = 570; y < 594; ++y)
        for (int x = 0; x < 800; ++x) ASSERT_EQ(image.Pixel(x, y), Sentinel) << x << " " << y;
}

TEST(Draw, NarrowerOrLargerPicturesAreCutToTheirOverlap) {
    OffscreenImage image(6, 4, Sentinel);
    const SolidPicture narrow(3, 2, Red);
    image.Draw(narrow.View);
    EXPECT_EQ(image.Pixel(2, 1), Red);
    EXPECT_EQ(image.Pixel(3, 1), Sentinel);
    EXPECT_EQ(image.Pixel(2, 2), Sentinel);
    const SolidPicture large(10, 10, White);
    image.Draw(large.View);
    EXPECT_EQ(image.Pixel(5, 3), White);
}

}  // namespace
}  // namespace stern
