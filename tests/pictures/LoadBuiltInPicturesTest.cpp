// The pictures are reachable through the resources of a program that links
// stern_assets, in the size and pixel format the window relies on.

#include <gtest/gtest.h>

#include <ostream>

#include <QString>

#include "assets/BuiltInPictures.h"

namespace stern {
namespace {

struct PictureCase {
    const char* Name;
    BuiltInPicture Which;
    int Width;
    int Height;
    QImage::Format Stored;  // as the PNG file decodes: 24-bit RGB, or 16-colour palette
};

// Test listings show the row's name instead of its bytes.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.Name; }

const PictureCase PictureCases[] = {
    {"Blank", BuiltInPicture::Blank, 800, 594, QImage::Format_RGB32},
    {"ObservedOrbit", BuiltInPicture::ObservedOrbit, 800, 570, QImage::Format_RGB32},
    {"Info", BuiltInPicture::Info, 920, 650, QImage::Format_RGB32},
    {"Tip", BuiltInPicture::Tip, 159, 174, QImage::Format_RGB32},
    {"InfoSharp", BuiltInPicture::InfoSharp, 1840, 1300, QImage::Format_RGB32},
    {"TipSharp", BuiltInPicture::TipSharp, 318, 348, QImage::Format_RGB32},
    {"Icon", BuiltInPicture::Icon, 32, 32, QImage::Format_Indexed8},
};

class LoadBuiltInPictureTest : public testing::TestWithParam<PictureCase> {};

// In every language: the pictures with text are drawn once for each.
TEST_P(LoadBuiltInPictureTest, HasItsSizeInTheSceneFormat) {
    const PictureCase& c = GetParam();
    for (const Catalogue& texts : Catalogues()) {
        const QString path = BuiltInPicturePath(c.Which, texts);
        SCOPED_TRACE(path.toStdString());
        const QImage image = LoadBuiltInPicture(c.Which, texts);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.width(), c.Width);
        EXPECT_EQ(image.height(), c.Height);
        const QImage stored(path);
        EXPECT_EQ(stored.format(), c.Stored);
        if (c.Stored == QImage::Format_Indexed8) {
            EXPECT_LE(stored.colorCount(), 16);
        }
        EXPECT_EQ(path.contains(QStringLiteral("/en/")), HasText(c.Which) && texts.Language == "en");
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, LoadBuiltInPictureTest, testing::ValuesIn(PictureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(BlankPicture, IsWhiteEverywhere) {
    const QImage image = LoadBuiltInPicture(BuiltInPicture::Blank);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), 0xFFFFFFFFu) << "at " << x << ", " << y;
}

TEST(AppIcon, WindowsIconHoldsTheSamePixels) {
    const QImage ico(QStringLiteral(STERN_ASSETS_DIR "/stern-s2.ico"), "ICO");
    ASSERT_FALSE(ico.isNull());
    const QImage png = LoadBuiltInPicture(BuiltInPicture::Icon);
    EXPECT_EQ(ico.convertToFormat(QImage::Format_RGB32), png);
    EXPECT_EQ(png.pixel(0, 0), 0xFF000000u);  // lettering on black
}

}  // namespace
}  // namespace stern
