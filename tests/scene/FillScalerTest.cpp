#include <gtest/gtest.h>

#include <vector>

#include "scene/FillScaler.h"

namespace stern {
namespace {

constexpr Colour White = 0xFFFFFFFFu, BlackPixel = 0xFF000000u;

struct Scaled {
    std::vector<Colour> Pixels;
    std::int32_t Width = 0;
    Colour At(std::int32_t x, std::int32_t y) const {
        return Pixels[static_cast<std::size_t>(y * Width + x)];
    }
};

Scaled ScaleTo(const std::vector<Colour>& source, std::int32_t width, std::int32_t height,
               double ratio, FillScaler& scaler) {
    const ScreenFill fill = PlanScreenFill({0, 0, width * ratio, height * ratio}, width, height);
    Scaled out{
        std::vector<Colour>(static_cast<std::size_t>(fill.Target.Width * fill.Target.Height), 0u),
        fill.Target.Width};
    scaler.Scale({source.data(), width, height, width}, fill, out.Pixels.data(), fill.Target.Width);
    return out;
}

std::uint32_t Grey(Colour c) { return c & 0xFFu; }

// A one-pixel black column at x = 3 of a white 8 x 4 raster: the weights of
// each target pixel are its overlaps with the enlarged source pixels.
TEST(FillScaler, AveragesTheEnlargedSourceOverEachTargetPixel) {
    std::vector<Colour> source(8 * 4, White);
    for (int y = 0; y < 4; ++y) source[static_cast<std::size_t>(y * 8 + 3)] = BlackPixel;
    FillScaler scaler;
    // At 1.5 the column covers [4.5, 6) of the 12 target columns: column 4
    // is half black, column 5 all black.
    const Scaled shown = ScaleTo(source, 8, 4, 1.5, scaler);
    ASSERT_EQ(shown.Width, 12);
    EXPECT_EQ(shown.At(3, 0), White);
    EXPECT_EQ(Grey(shown.At(4, 0)), 128u);
    EXPECT_EQ(shown.At(5, 0), BlackPixel);
    EXPECT_EQ(shown.At(6, 5), White);
    // At 1.25, [3.75, 5): a quarter of column 3 and all of column 4.
    const Scaled smaller = ScaleTo(source, 8, 4, 1.25, scaler);
    ASSERT_EQ(smaller.Width, 10);
    EXPECT_EQ(Grey(smaller.At(3, 0)), 191u);
    EXPECT_EQ(smaller.At(4, 0), BlackPixel);
}

TEST(FillScaler, KeepsAPlainColourAndEveryChannel) {
    const Colour colour = 0xFF20A0F0u;
    const std::vector<Colour> source(13 * 7, colour);
    FillScaler scaler;
    for (const double ratio : {0.75, 1.25, 1.5, 2.5}) {
        const Scaled shown = ScaleTo(source, 13, 7, ratio, scaler);
        for (const Colour c : shown.Pixels) ASSERT_EQ(c, colour) << ratio;
    }
}

// The weights of each size are made once; a new raster of the same size is
// scaled anew with them.
TEST(FillScaler, ScalesANewRasterOfTheSameSize) {
    std::vector<Colour> source(8 * 4, White);
    FillScaler scaler;
    EXPECT_EQ(ScaleTo(source, 8, 4, 1.5, scaler).At(5, 2), White);
    source.assign(source.size(), BlackPixel);
    EXPECT_EQ(ScaleTo(source, 8, 4, 1.5, scaler).At(5, 2), BlackPixel);
}

}  // namespace
}  // namespace stern
