#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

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

// A picture of seeded random pixels, so that a pixel left over from an
// earlier picture or line shows.
struct NoisePicture {
    std::vector<Colour> Pixels;
    PictureView View;
    NoisePicture(std::int32_t width, std::int32_t height, std::mt19937& random)
        : Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
          View{Pixels.data(), width, height, width} {
        for (Colour& pixel : Pixels) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
    }
};

// A Draw restores only what was drawn over since the same picture filled a
// row; whatever came in between, lines and pixels anywhere, other and
// narrower pictures, rows left out above `firstRow`, it must leave exactly
// the pixels of a plain copy. Widths around the block sizes of a row: one
// block per pixel up to 64, wider blocks beyond, a last block cut short.
TEST(Draw, AfterAnyDrawingGivesThePixelsOfAPlainCopy) {
    struct Size {
        std::int32_t Width, Height;
    };
    const Size sizes[] = {{1, 3}, {63, 5}, {64, 4}, {65, 6}, {129, 3}, {800, 594}, {3001, 4}};
    std::mt19937 random(20261216u);
    for (const Size size : sizes) {
        OffscreenImage image(size.Width, size.Height, Sentinel);
        const NoisePicture first(size.Width, size.Height, random);
        const NoisePicture second(size.Width, size.Height - 1, random);
        const NoisePicture narrow(size.Width / 2 + 1, size.Height, random);
        const PictureView pictures[] = {first.View, second.View, narrow.View};
        std::uniform_int_distribution<int> op(0, 9), pick(0, 2);
        std::uniform_int_distribution<std::int32_t> x(-20, size.Width + 20),
            y(-20, size.Height + 20), row(0, size.Height);
        std::vector<Colour> expected;
        for (int step = 0; step < 400; ++step) {
            const int kind = op(random);
            if (kind < 4) {
                image.Pen.Color = Black;
                image.LineTo(x(random), y(random));
            } else if (kind < 7) {
                image.SetPixel(x(random), y(random), Red);
            } else {
                const PictureView& picture = pictures[pick(random)];
                const std::int32_t firstRow = kind == 9 ? row(random) : 0;
                expected.assign(
                    image.Data(),
                    image.Data() + static_cast<std::ptrdiff_t>(size.Width) * size.Height);
                for (std::int32_t py = firstRow; py < std::min(picture.Height, size.Height); ++py)
                    for (std::int32_t px = 0; px < std::min(picture.Width, size.Width); ++px)
                        expected[static_cast<std::size_t>(py * size.Width + px)] =
                            picture.Row(py)[px];
                image.Draw(picture, firstRow);
                const auto wrong = std::mismatch(expected.begin(), expected.end(), image.Data());
                ASSERT_TRUE(wrong.first == expected.end())
                    << size.Width << " x " << size.Height << ", step " << step << ", pixel "
                    << (wrong.first - expected.begin()) % size.Width << " "
                    << (wrong.first - expected.begin()) / size.Width;
            }
        }
    }
}

// Whatever is drawn between two copies, every pixel that differs from the
// last copy shown lies in a block BlocksChangedSinceCopy reports; before the
// first copy every block is reported.
TEST(CopyTo, ReportsEveryBlockWrittenSinceTheLastCopy) {
    struct Copies final : DrawingArea {
        std::vector<Colour> Last;
        void ShowCopy(const OffscreenImage& image) override {
            Last.assign(image.Data(),
                        image.Data() + static_cast<std::ptrdiff_t>(image.Width()) * image.Height());
        }
    };
    std::mt19937 random(20261217u);
    for (const std::int32_t width : {1, 64, 65, 800, 3001}) {
        const std::int32_t height = 6;
        OffscreenImage image(width, height, Sentinel);
        for (std::int32_t y = 0; y < height; ++y)
            EXPECT_EQ(image.BlocksChangedSinceCopy(y), ~std::uint64_t{0});
        const NoisePicture first(width, height, random);
        const NoisePicture shorter(width, height - 1, random);
        const NoisePicture narrow(width / 2 + 1, height, random);
        const PictureView pictures[] = {first.View, shorter.View, narrow.View};
        std::uniform_int_distribution<int> op(0, 11), pick(0, 2);
        std::uniform_int_distribution<std::int32_t> x(-20, width + 20), y(-3, height + 3),
            row(0, height);
        Copies area;
        image.CopyTo(area);
        for (int step = 0; step < 600; ++step) {
            const int kind = op(random);
            if (kind < 4) {
                image.Pen.Color = (step & 1) != 0 ? Black : Red;
                image.LineTo(x(random), y(random));
            } else if (kind < 6) {
                image.SetPixel(x(random), y(random), Red);
            } else if (kind < 9) {
                image.Draw(pictures[pick(random)], kind == 8 ? row(random) : 0);
            } else {
                for (std::int32_t py = 0; py < height; ++py) {
                    const std::uint64_t reported = image.BlocksChangedSinceCopy(py);
                    for (std::int32_t px = 0; px < width; ++px) {
                        const auto at = static_cast<std::size_t>(py * width + px);
                        if (image.Data()[at] == area.Last[at]) continue;
                        ASSERT_NE((reported >> (px >> image.BlockShift())) & 1u, 0u)
                            << width << " wide, step " << step << ", pixel " << px << " " << py;
                    }
                }
                image.CopyTo(area);
            }
        }
    }
}

// Only what was written since the last copy is reported, not all that was
// drawn over the picture since it was last drawn: a small change after a
// whole scene is a small comparison for the front-end.
TEST(CopyTo, ReportsOnlyTheBlocksWrittenSinceTheLastCopy) {
    struct Discard final : DrawingArea {
        void ShowCopy(const OffscreenImage&) override {}
    } area;
    std::mt19937 random(7u);
    const NoisePicture picture(800, 4, random);
    OffscreenImage image(800, 4);
    image.Draw(picture.View);
    image.MoveTo(0, 1);
    image.LineTo(799, 1);  // every block of row 1
    image.CopyTo(area);
    image.SetPixel(100, 1, Red);
    image.MoveTo(300, 2);
    image.LineTo(301, 2);
    const std::int32_t shift = image.BlockShift();
    const std::uint64_t expected[] = {0, std::uint64_t{1} << (100 >> shift),
                                      std::uint64_t{1} << (300 >> shift), 0};
    for (std::int32_t y = 0; y < 4; ++y)
        EXPECT_EQ(image.BlocksChangedSinceCopy(y), expected[y]) << y;
    // Drawn again, the picture restores what was drawn over it, and only
    // that is reported.
    image.CopyTo(area);
    image.Draw(picture.View);
    const std::int32_t blocks = (800 + (1 << shift) - 1) >> shift;
    EXPECT_EQ(image.BlocksChangedSinceCopy(0), 0u);
    EXPECT_EQ(image.BlocksChangedSinceCopy(1), ~std::uint64_t{0} >> (64 - blocks));
}

}  // namespace
}  // namespace stern
