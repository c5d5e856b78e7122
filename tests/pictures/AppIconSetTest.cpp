// The committed icon set: every size the desktop and the package install, the
// Windows .ico built from the same images, and the sizes drawn each on its
// own rather than blown up from a smaller one.

#include <gtest/gtest.h>

#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace stern {
namespace {

constexpr QRgb Black = 0xFF000000, Red = 0xFFFF0000, Yellow = 0xFFFFFF00, Aqua = 0xFF00FFFF;

QString IconFile(int size) {
    return size == 32 ? QStringLiteral(STERN_ASSETS_DIR "/stern-s2.png")
                      : QStringLiteral(STERN_ASSETS_DIR "/stern-s2-%1.png").arg(size);
}

struct IconCase {
    const char* Name;
    int Size;
    bool SixteenColours;  // pixel lettering in the Windows palette
    bool ShowsWord;       // "Stern" above "S2"; 16 pixels have no room for it
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.Name; }

// The hicolor theme's sizes and the web app's home-screen icons (180 to 512).
const IconCase IconCases[] = {
    {"Px16", 16, true, false},   {"Px22", 22, true, true},    {"Px24", 24, true, true},
    {"Px32", 32, true, true},    {"Px48", 48, false, true},   {"Px64", 64, false, true},
    {"Px128", 128, false, true}, {"Px256", 256, false, true}, {"Px180", 180, false, true},
    {"Px192", 192, false, true}, {"Px512", 512, false, true},
};

bool Holds(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) return true;
    return false;
}

class AppIconSizeTest : public testing::TestWithParam<IconCase> {};

TEST_P(AppIconSizeTest, IsTheDesignAtItsSize) {
    const IconCase& c = GetParam();
    const QImage stored(IconFile(c.Size));
    ASSERT_FALSE(stored.isNull()) << qPrintable(IconFile(c.Size));
    EXPECT_EQ(stored.width(), c.Size);
    EXPECT_EQ(stored.height(), c.Size);
    if (c.SixteenColours) {
        EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
        EXPECT_LE(stored.colorCount(), 16);
    }
    EXPECT_FALSE(stored.hasAlphaChannel());
    const QImage icon = stored.convertToFormat(QImage::Format_RGB32);
    // Lettering on black: the corners are black, the letters in their colours.
    for (const QPoint corner : {QPoint(0, 0), QPoint(c.Size - 1, 0), QPoint(0, c.Size - 1),
                                QPoint(c.Size - 1, c.Size - 1)})
        EXPECT_EQ(icon.pixel(corner), Black) << corner.x() << ", " << corner.y();
    EXPECT_TRUE(Holds(icon, Yellow));
    EXPECT_TRUE(Holds(icon, Red));
    EXPECT_EQ(Holds(icon, Aqua), c.ShowsWord);
}

INSTANTIATE_TEST_SUITE_P(AllSizes, AppIconSizeTest, testing::ValuesIn(IconCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The .ico keeps its 16-colour 32-pixel image first, for the oldest readers,
// and holds the larger sizes with the same pixels as their PNG files.
TEST(AppIconSet, WindowsIconHoldsThe32PixelImageAndTheLargerSizes) {
    QImageReader reader(QStringLiteral(STERN_ASSETS_DIR "/stern-s2.ico"), "ICO");
    const int sizes[] = {32, 48, 64, 128, 256};
    ASSERT_EQ(reader.imageCount(), int(std::size(sizes)));
    for (int k = 0; k < reader.imageCount(); ++k) {
        ASSERT_TRUE(reader.jumpToImage(k));
        const QImage entry = reader.read();
        ASSERT_FALSE(entry.isNull()) << "entry " << k;
        EXPECT_EQ(entry.width(), sizes[k]) << "entry " << k;
        EXPECT_EQ(entry.convertToFormat(QImage::Format_RGB32),
                  QImage(IconFile(sizes[k])).convertToFormat(QImage::Format_RGB32))
            << "entry " << k;
    }
}

// A launcher may cut the maskable icon to any shape that holds the circle of
// 80 % of its width: all of the lettering lies inside that circle, the rest
// is the design's black to every edge.
TEST(AppIconSet, MaskableIconKeepsTheLetteringInTheSafeCircle) {
    const QImage icon = QImage(QStringLiteral(STERN_ASSETS_DIR "/stern-s2-maskable-512.png"))
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(512, 512));
    const double centre = 256.0, safe = 0.4 * 512;
    double farthest = 0.0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (icon.pixel(x, y) != Black)
                farthest = std::max(farthest, std::hypot(x + 0.5 - centre, y + 0.5 - centre));
    EXPECT_LE(farthest, safe);
    // Not needlessly small: the lettering reaches well out towards the circle.
    EXPECT_GT(farthest, 0.75 * safe);
    EXPECT_TRUE(Holds(icon, Yellow));
    EXPECT_TRUE(Holds(icon, Aqua));
}

// A size blown up from another by whole pixels would equal the smaller one
// scaled without smoothing; each size is drawn on its own instead.
TEST(AppIconSet, NoSizeIsAnotherScaledUp) {
    const int sizes[] = {16, 32, 64, 128, 256};
    for (int small : sizes)
        for (int large : sizes) {
            if (large <= small || large % small != 0) continue;
            const QImage scaled =
                QImage(IconFile(small))
                    .convertToFormat(QImage::Format_RGB32)
                    .scaled(large, large, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            EXPECT_NE(scaled, QImage(IconFile(large)).convertToFormat(QImage::Format_RGB32))
                << large << " from " << small;
        }
}

}  // namespace
}  // namespace stern
