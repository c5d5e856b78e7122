// The pictures are reachable through the resources of a program that links
// stern_assets, in the size and pixel format the window relies on.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "assets/BuiltInPictures.h"

namespace stern {
namespace {

struct PictureCase {
    const char* Name;
    BuiltInPicture Which;
    int Resolution;  // 2: the copy drawn at twice the resolution
    int Width;
    int Height;
};

// Test listings show the row's name instead of its bytes.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.Name; }

const PictureCase PictureCases[] = {
    {"Blank", BuiltInPicture::Blank, 1, 800, 594},
    {"ObservedOrbit", BuiltInPicture::ObservedOrbit, 1, 800, 570},
    {"Info", BuiltInPicture::Info, 1, 920, 650},
    {"Tip", BuiltInPicture::Tip, 1, 159, 174},
    {"InfoSharp", BuiltInPicture::Info, 2, 1840, 1300},
    {"TipSharp", BuiltInPicture::Tip, 2, 318, 348},
    {"TimeHelp", BuiltInPicture::TimeHelp, 1, 920, 650},
    {"TimeTip", BuiltInPicture::TimeTip, 1, 159, 174},
    {"TimeHelpSharp", BuiltInPicture::TimeHelp, 2, 1840, 1300},
    {"TimeTipSharp", BuiltInPicture::TimeTip, 2, 318, 348},
};

class LoadBuiltInPictureTest : public testing::TestWithParam<PictureCase> {};

// In every language: the pictures with text are drawn once for each.
TEST_P(LoadBuiltInPictureTest, HasItsSizeInTheSceneFormat) {
    const PictureCase& c = GetParam();
    for (const Catalogue& texts : Catalogues()) {
        const QString path = BuiltInPicturePath(c.Which, c.Resolution, texts);
        SCOPED_TRACE(path.toStdString());
        const QImage image = LoadBuiltInPicture(c.Which, c.Resolution, texts);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.width(), c.Width);
        EXPECT_EQ(image.height(), c.Height);
        // As the PNG file decodes: 24-bit RGB.
        const QImage stored(path);
        EXPECT_EQ(stored.format(), QImage::Format_RGB32);
        // Words only in the pictures shown as they are, in their language's folder.
        const bool ownCopy =
            !FileOf(c.Which).SceneBackground && texts.Language != SourceCatalogue().Language;
        EXPECT_EQ(path.contains(QStringLiteral("/en/")), ownCopy && texts.Language == "en");
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, LoadBuiltInPictureTest, testing::ValuesIn(PictureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The icon: 32 x 32 in a palette of at most 16 colours.
TEST(AppIcon, HasItsSizeInSixteenColours) {
    const QImage image = LoadAppIcon();
    ASSERT_FALSE(image.isNull()) << AppIconPath().toStdString();
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.width(), 32);
    EXPECT_EQ(image.height(), 32);
    const QImage stored(AppIconPath());
    EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
    EXPECT_LE(stored.colorCount(), 16);
}

TEST(BlankPicture, IsWhiteEverywhere) {
    const QImage image = LoadBuiltInPicture(BuiltInPicture::Blank);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), 0xFFFFFFFFu) << "at " << x << ", " << y;
}

TEST(AppIcon, WindowsIconHoldsTheSamePixels) {
    const QImage ico(QStringLiteral(STERN_ASSETS_DIR "/stern-s2.ico"), "ICO");
    ASSERT_FALSE(ico.isNull());
    const QImage png = LoadAppIcon();
    EXPECT_EQ(ico.convertToFormat(QImage::Format_RGB32), png);
    EXPECT_EQ(png.pixel(0, 0), 0xFF000000u);  // lettering on black
}

}  // namespace
}  // namespace stern
