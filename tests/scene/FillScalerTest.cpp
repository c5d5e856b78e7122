#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ReferenceFillScaler.h"
#include "SceneFixture.h"
#include "scene/FillScaler.h"
#include "scene/RasterChanges.h"
#include "scene/RedrawScene.h"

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
    std::vector<Colour> source(std::size_t{8} * 4, White);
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
    const std::vector<Colour> source(std::size_t{13} * 7, colour);
    FillScaler scaler;
    for (const double ratio : {0.75, 1.25, 1.5, 2.5}) {
        const Scaled shown = ScaleTo(source, 13, 7, ratio, scaler);
        for (const Colour c : shown.Pixels) ASSERT_EQ(c, colour) << ratio;
    }
}

// The weights of each size are made once; a new raster of the same size is
// scaled anew with them.
TEST(FillScaler, ScalesANewRasterOfTheSameSize) {
    std::vector<Colour> source(std::size_t{8} * 4, White);
    FillScaler scaler;
    EXPECT_EQ(ScaleTo(source, 8, 4, 1.5, scaler).At(5, 2), White);
    source.assign(source.size(), BlackPixel);
    EXPECT_EQ(ScaleTo(source, 8, 4, 1.5, scaler).At(5, 2), BlackPixel);
}

// --- The same pixels as the first, plain algorithm ---------------------------

// The place a raster of this size takes on a screen of this ratio.
ScreenFill FillAt(std::int32_t width, std::int32_t height, double ratio) {
    return PlanScreenFill({0.0, 0.0, width * ratio, height * ratio}, width, height);
}

struct Raster {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<Colour> Pixels;
    PictureView View() const { return {Pixels.data(), Width, Height, Width}; }
};

// Noise in every channel, so that a wrong weight or a mixed-up channel shows.
Raster RandomRaster(std::int32_t width, std::int32_t height, std::mt19937& random) {
    Raster raster{width, height, std::vector<Colour>(static_cast<std::size_t>(width * height))};
    for (Colour& c : raster.Pixels) c = 0xFF000000u | (random() & 0xFFFFFFu);
    return raster;
}

// A few changes of the kinds a redraw makes: single pixels, a row, a
// column, a block, and the corners.
void ChangeSome(Raster& raster, std::mt19937& random) {
    const auto pick = [&](std::int32_t n) {
        return static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(n));
    };
    const auto set = [&](std::int32_t x, std::int32_t y) {
        raster.Pixels[static_cast<std::size_t>(y * raster.Width + x)] =
            0xFF000000u | (random() & 0xFFFFFFu);
    };
    switch (random() % 5) {
        case 0:
            for (int k = 0; k < 3; ++k) set(pick(raster.Width), pick(raster.Height));
            break;
        case 1:
            for (std::int32_t x = 0, y = pick(raster.Height); x < raster.Width; ++x) set(x, y);
            break;
        case 2:
            for (std::int32_t y = 0, x = pick(raster.Width); y < raster.Height; ++y) set(x, y);
            break;
        case 3: {
            const std::int32_t left = pick(raster.Width), top = pick(raster.Height);
            for (std::int32_t y = top; y < std::min(raster.Height, top + 5); ++y)
                for (std::int32_t x = left; x < std::min(raster.Width, left + 7); ++x) set(x, y);
            break;
        }
        default:
            set(0, 0);
            set(raster.Width - 1, raster.Height - 1);
            break;
    }
}

// What a shell does that keeps its own copy of each raster it is shown: the
// changed blocks and their edges, found while copying, added up over the
// copies since the last reduction, for ScaleKnownChanges.
struct KeptCopy {
    std::vector<Colour> Pixels;
    std::vector<std::uint64_t> Changed;
    std::vector<ChangedEdges> Edges;

    void Take(const PictureView& source) {
        const auto width = static_cast<std::size_t>(source.Width);
        const auto height = static_cast<std::size_t>(source.Height);
        Pixels.resize(width * height);
        Changed.resize(height, 0);
        Edges.resize(height);
        for (std::int32_t y = 0; y < source.Height; ++y) {
            const auto row = static_cast<std::size_t>(y);
            ChangedEdges edges;
            const std::uint64_t changed =
                CopyChangedBlocks(source.Row(y), Pixels.data() + row * width, source.Width,
                                  ChangeBlockWidth(source.Width), edges);
            AddChanges(changed, edges, Changed[row], Edges[row]);
        }
    }

    void ScaleInto(FillScaler& scaler, const PictureView& source, const ScreenFill& fill,
                   Colour* target) {
        scaler.ScaleKnownChanges(source, Changed.data(), Edges.data(), fill, target,
                                 fill.Target.Width);
        std::fill(Changed.begin(), Changed.end(), 0);
    }
};

// Scale, and then ScaleKnownChanges through a series of changed rasters,
// against the plain algorithm after each step; every third step, the raster
// changes twice between two reductions of known changes.
void ExpectReferencePixels(Raster raster, double ratio, std::mt19937& random, int changes) {
    const ScreenFill fill = FillAt(raster.Width, raster.Height, ratio);
    std::vector<Colour> known(static_cast<std::size_t>(fill.Target.Width * fill.Target.Height), 0u);
    FillScaler knowing;
    KeptCopy kept;
    kept.Take(raster.View());
    knowing.Scale(raster.View(), fill, known.data(), fill.Target.Width);
    std::fill(kept.Changed.begin(), kept.Changed.end(), 0);
    ASSERT_EQ(known, testing::ReferenceFill(raster.View(), fill)) << "Scale";
    for (int step = 0; step < changes; ++step) {
        if (step > 0) ChangeSome(raster, random);
        if (step % 3 == 2) {
            kept.Take(raster.View());
            ChangeSome(raster, random);
        }
        const std::vector<Colour> expected = testing::ReferenceFill(raster.View(), fill);
        kept.Take(raster.View());
        kept.ScaleInto(knowing, raster.View(), fill, known.data());
        ASSERT_EQ(known, expected) << "known changes, after change " << step;
    }
}

struct RasterCase {
    const char* Name;
    std::int32_t Width;
    std::int32_t Height;
    double Ratio;
};

void PrintTo(const RasterCase& c, std::ostream* out) { *out << c.Name; }

class FillScalerAgainstReference : public ::testing::TestWithParam<RasterCase> {};

// Seeded noise at the ratios of desktops and browsers, up and down, and at
// sizes where one pixel of the target takes many or a fraction of one.
TEST_P(FillScalerAgainstReference, GivesThePixelsOfThePlainAlgorithm) {
    const RasterCase& c = GetParam();
    std::mt19937 random(static_cast<std::uint32_t>(c.Width * 7919 + c.Height) +
                        static_cast<std::uint32_t>(c.Ratio * 100));
    ExpectReferencePixels(RandomRaster(c.Width, c.Height, random), c.Ratio, random, 12);
}

INSTANTIATE_TEST_SUITE_P(
    SeededRasters, FillScalerAgainstReference,
    ::testing::Values(RasterCase{"at_1_25", 61, 43, 1.25}, RasterCase{"at_1_5", 61, 43, 1.5},
                      RasterCase{"at_1_75", 61, 43, 1.75}, RasterCase{"at_2_5", 40, 31, 2.5},
                      RasterCase{"at_3_3", 17, 13, 3.3}, RasterCase{"reduced_to_0_8", 61, 43, 0.8},
                      RasterCase{"reduced_to_0_3", 64, 50, 0.3},
                      RasterCase{"reduced_to_0_1_many_taps", 97, 89, 0.1},
                      RasterCase{"one_pixel_at_1_5", 1, 1, 1.5},
                      RasterCase{"one_row_at_1_25", 29, 1, 1.25},
                      RasterCase{"one_column_at_1_75", 1, 29, 1.75},
                      RasterCase{"drawing_area_at_1_5", 800, 594, 1.5}),
    [](const ::testing::TestParamInfo<RasterCase>& param) {
        return std::string(param.param.Name);
    });

// The scenes the program draws, one after another as slider steps make
// them, at each fractional ratio of a desktop.
TEST(FillScaler, GivesThePixelsOfThePlainAlgorithmForTheFixtureScenes) {
    const SliderPositions steps[] = {{},
                                     {591, 270, 0, 551, 0},
                                     {591, 270, 0, 552, 0},
                                     {884, 528, 663, 1339, 3180},
                                     {0, 270, 0, 0, 0},
                                     {1000, 700, 0, 0, 1800},
                                     {591, 270, 0, 900, 0}};
    for (const double ratio : {1.25, 1.5, 1.75}) {
        testing::SceneFixture scene;
        scene.Window.Switches = {true, true};
        const ScreenFill fill = FillAt(800, 594, ratio);
        std::vector<Colour> known(static_cast<std::size_t>(fill.Target.Width * fill.Target.Height),
                                  0u);
        FillScaler knowing;
        KeptCopy kept;
        for (const SliderPositions& sliders : steps) {
            scene.Window.Sliders = sliders;
            RedrawScene(scene.Context);
            const PictureView view{scene.Window.Shown.data(), 800, 594, 800};
            const std::vector<Colour> expected = testing::ReferenceFill(view, fill);
            kept.Take(view);
            kept.ScaleInto(knowing, view, fill, known.data());
            ASSERT_EQ(known, expected) << "known changes at " << ratio
                                       << " after the step to inclination " << sliders.Inclination;
        }
    }
}

// A new place, a new target or a new size starts afresh rather than keeping
// pixels of the last one, though no change is known.
TEST(FillScaler, ScalesAllAgainInANewPlaceOrTarget) {
    std::mt19937 random(15);
    const Raster raster = RandomRaster(30, 20, random);
    FillScaler scaler;
    KeptCopy kept;
    kept.Take(raster.View());
    const ScreenFill small = FillAt(30, 20, 1.5), large = FillAt(30, 20, 1.75);
    std::vector<Colour> first(static_cast<std::size_t>(small.Target.Width * small.Target.Height),
                              0u);
    std::vector<Colour> second(static_cast<std::size_t>(large.Target.Width * large.Target.Height),
                               0u);
    std::vector<Colour> third(first.size(), 0u);
    scaler.Scale(raster.View(), small, first.data(), small.Target.Width);
    std::fill(kept.Changed.begin(), kept.Changed.end(), 0);
    kept.ScaleInto(scaler, raster.View(), large, second.data());
    EXPECT_EQ(second, testing::ReferenceFill(raster.View(), large));
    kept.ScaleInto(scaler, raster.View(), small, third.data());
    EXPECT_EQ(third, testing::ReferenceFill(raster.View(), small));
    const Raster other = RandomRaster(20, 30, random);
    const ScreenFill turned = FillAt(20, 30, 1.5);
    std::vector<Colour> fourth(first.size(), 0u);
    KeptCopy keptOther;
    keptOther.Take(other.View());
    std::fill(keptOther.Changed.begin(), keptOther.Changed.end(), 0);
    keptOther.ScaleInto(scaler, other.View(), turned, fourth.data());
    EXPECT_EQ(fourth, testing::ReferenceFill(other.View(), turned));
}

// Changes known to the caller hold from the last call of either kind, in
// the place the last call wrote; elsewhere the reduction starts afresh.
TEST(FillScaler, TakesKnownChangesAfterEitherCall) {
    std::mt19937 random(16);
    Raster raster = RandomRaster(45, 31, random);
    const ScreenFill fill = FillAt(45, 31, 1.5), other = FillAt(45, 31, 1.25);
    std::vector<Colour> shown(static_cast<std::size_t>(fill.Target.Width * fill.Target.Height), 0u);
    std::vector<Colour> elsewhere(
        static_cast<std::size_t>(other.Target.Width * other.Target.Height), 0u);
    FillScaler scaler;
    KeptCopy kept;
    // Each call, and the fill and target it writes.
    enum class Call { Scale, Known };
    const struct {
        Call Kind;
        bool Elsewhere;
    } calls[] = {{Call::Scale, false}, {Call::Known, false}, {Call::Known, false},
                 {Call::Scale, false}, {Call::Known, false}, {Call::Known, true},
                 {Call::Known, false}, {Call::Scale, true},  {Call::Known, true},
                 {Call::Known, false}};
    for (std::size_t k = 0; k < std::size(calls); ++k) {
        ChangeSome(raster, random);
        kept.Take(raster.View());
        const ScreenFill& place = calls[k].Elsewhere ? other : fill;
        std::vector<Colour>& target = calls[k].Elsewhere ? elsewhere : shown;
        switch (calls[k].Kind) {
            case Call::Scale:
                scaler.Scale(raster.View(), place, target.data(), place.Target.Width);
                break;
            case Call::Known:
                kept.ScaleInto(scaler, raster.View(), place, target.data());
                break;
        }
        std::fill(kept.Changed.begin(), kept.Changed.end(), 0);
        ASSERT_EQ(target, testing::ReferenceFill(raster.View(), place)) << "call " << k;
    }
}

}  // namespace
}  // namespace stern
