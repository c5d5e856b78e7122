// The pictures are reachable through the resources of a program that links
// stern_assets, in the size and pixel format the window relies on.

#include <gtest/gtest.h>

#include "assets/BuiltInPictures.h"

namespace stern {
namespace {

struct PictureCase {
    const char* Name;
    BuiltInPicture Which;
    int Width;
    int Height;
};

const PictureCase PictureCases[] = {
    {"Blank", BuiltInPicture::Blank, 800, 594},
    {"ObservedOrbit", BuiltInPicture::ObservedOrbit, 800, 570},
    {"Info", BuiltInPicture::Info, 920, 650},
    {"Tip", BuiltInPicture::Tip, 159, 174},
    {"Icon", BuiltInPicture::Icon, 32, 32},
};

class LoadBuiltInPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(LoadBuiltInPictureTest, HasItsSizeInTheSceneFormat) {
    const PictureCase& c = GetParam();
    const QImage image = LoadBuiltInPicture(c.Which);
    ASSERT_FALSE(image.isNull()) << BuiltInPicturePath(c.Which);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.width(), c.Width);
    EXPECT_EQ(image.height(), c.Height);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, LoadBuiltInPictureTest, testing::ValuesIn(PictureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(BlankPicture, IsWhiteEverywhere) {
    const QImage image = LoadBuiltInPicture(BuiltInPicture::Blank);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), 0xFFFFFFFFu) << "at " << x << ", " << y;
}

}  // namespace
}  // namespace stern
