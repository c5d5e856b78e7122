#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "scene/ChangeCover.h"

namespace stern {
namespace {

constexpr std::int32_t Rows = 594, Blocks = 62;  // the scene's, in blocks of 13 pixels

using Marks = std::vector<std::uint64_t>;

void Mark(Marks& rows, std::int32_t block, std::int32_t y) {
    rows[static_cast<std::size_t>(y)] |= std::uint64_t{1} << block;
}

bool Marked(const Marks& rows, std::int32_t block, std::int32_t y) {
    return ((rows[static_cast<std::size_t>(y)] >> block) & 1u) != 0;
}

// The blocks a slider step changes along an ellipse: its outline before
// and after the step, a few pixels apart.
Marks Ring(double centreX, double centreY, double a, double b) {
    Marks rows(Rows, 0);
    for (const double grown : {0.0, 3.0}) {
        for (int k = 0; k < 4000; ++k) {
            const double t = 2 * M_PI * k / 4000;
            const auto x = static_cast<std::int32_t>(centreX + (a + grown) * std::cos(t));
            const auto y = static_cast<std::int32_t>(centreY + (b + grown) * std::sin(t));
            Mark(rows, x / 13, y);
        }
    }
    return rows;
}

Marks Filled(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    Marks rows(Rows, 0);
    for (std::int32_t y = top; y < bottom; ++y) {
        for (std::int32_t block = left; block < right; ++block) Mark(rows, block, y);
    }
    return rows;
}

Marks Scattered(unsigned seed, int count) {
    std::mt19937 random(seed);
    Marks rows(Rows, 0);
    for (int k = 0; k < count; ++k) {
        Mark(rows, std::uniform_int_distribution<std::int32_t>(0, Blocks - 1)(random),
             std::uniform_int_distribution<std::int32_t>(0, Rows - 1)(random));
    }
    return rows;
}

Marks Either(const Marks& a, const Marks& b) {
    Marks rows(Rows, 0);
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = a[y] | b[y];
    return rows;
}

std::int64_t Area(const BlockRectangle& r) {
    return std::int64_t{r.Right - r.Left} * (r.Bottom - r.Top);
}

struct CoverCase {
    const char* Name;
    std::function<Marks()> Changes;
    // The cover expected exactly, where it is known; otherwise the most
    // blocks its rectangles may hold together.
    std::vector<BlockRectangle> Exactly;
    std::int64_t MostBlocks = 0;
};

const std::vector<CoverCase>& CoverCases() {
    static const std::vector<CoverCase> cases = {
        {"nothing changed", [] { return Marks(Rows, 0); }, {}},
        {"one block", [] { return Filled(20, 300, 21, 301); }, {{20, 300, 21, 301}}},
        {"the whole scene, as after a resize",
         [] { return Filled(0, 0, Blocks, Rows); },
         {{0, 0, Blocks, Rows}}},
        {"two patches far apart",
         [] { return Either(Filled(2, 10, 6, 40), Filled(50, 500, 60, 530)); },
         {{2, 10, 6, 40}, {50, 500, 60, 530}}},
        // The bounding rectangle holds 62 x 424 blocks; the rectangles
        // along a thin ellipse hold less than a seventh of that.
        {"an ellipse's outline before and after a step",
         [] { return Ring(400, 297, 380, 210); },
         {},
         62 * 424 / 7},
        {"a narrow ellipse and a patch",
         [] { return Either(Ring(300, 200, 250, 60), Filled(55, 450, 58, 460)); },
         {},
         0},
        {"scattered blocks", [] { return Scattered(1, 300); }, {}, 0},
        {"a few scattered blocks", [] { return Scattered(2, 5); }, {}, 0},
    };
    return cases;
}

// Every marked block is in a rectangle; there are at most CoverLimit of
// them; each lies in the rows given, and each of its four edges holds a
// marked block, so a rectangle never reaches past the changes.
TEST(ChangeCover, HoldsEveryChangedBlockInAFewTightRectangles) {
    ChangeCover cover;
    for (const CoverCase& c : CoverCases()) {
        SCOPED_TRACE(c.Name);
        const Marks rows = c.Changes();
        std::int32_t top = 0;
        while (top < Rows && rows[static_cast<std::size_t>(top)] == 0) ++top;
        std::int32_t bottom = Rows;
        while (bottom > top && rows[static_cast<std::size_t>(bottom - 1)] == 0) --bottom;
        const std::vector<BlockRectangle>& found = cover.Cover(rows.data(), top, bottom);
        EXPECT_LE(found.size(), CoverLimit);
        if (!c.Exactly.empty() || top == bottom) {
            EXPECT_EQ(found, c.Exactly);
        }
        std::int64_t blocks = 0;
        for (const BlockRectangle& r : found) {
            blocks += Area(r);
            ASSERT_TRUE(top <= r.Top && r.Top < r.Bottom && r.Bottom <= bottom);
            ASSERT_TRUE(0 <= r.Left && r.Left < r.Right && r.Right <= 64);
            bool left = false, right = false, upper = false, lower = false;
            for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
                left = left || Marked(rows, r.Left, y);
                right = right || Marked(rows, r.Right - 1, y);
            }
            for (std::int32_t block = r.Left; block < r.Right; ++block) {
                upper = upper || Marked(rows, block, r.Top);
                lower = lower || Marked(rows, block, r.Bottom - 1);
            }
            EXPECT_TRUE(left && right && upper && lower)
                << "a rectangle of blocks [" << r.Left << ", " << r.Right << ") x rows [" << r.Top
                << ", " << r.Bottom << ") with an edge that holds no change";
        }
        if (c.MostBlocks > 0) {
            EXPECT_LE(blocks, c.MostBlocks);
        }
        for (std::int32_t y = top; y < bottom; ++y) {
            for (std::int32_t block = 0; block < 64; ++block) {
                if (!Marked(rows, block, y)) continue;
                bool held = false;
                for (const BlockRectangle& r : found) {
                    held =
                        held || (r.Left <= block && block < r.Right && r.Top <= y && y < r.Bottom);
                }
                ASSERT_TRUE(held) << "block " << block << " of row " << y << " is in no rectangle";
            }
        }
    }
}

// With a limit of one, as for a raster shown at its own size, the cover is
// the rectangle around all changes.
TEST(ChangeCover, WithALimitOfOneIsTheRectangleAroundAllChanges) {
    ChangeCover cover;
    for (const CoverCase& c : CoverCases()) {
        SCOPED_TRACE(c.Name);
        const Marks rows = c.Changes();
        std::vector<BlockRectangle> around;
        for (std::int32_t y = 0; y < Rows; ++y) {
            for (std::int32_t block = 0; block < 64; ++block) {
                if (!Marked(rows, block, y)) continue;
                if (around.empty()) around.push_back({block, y, block + 1, y + 1});
                BlockRectangle& r = around.front();
                r = {std::min(r.Left, block), std::min(r.Top, y), std::max(r.Right, block + 1),
                     y + 1};
            }
        }
        EXPECT_EQ(cover.Cover(rows.data(), 0, Rows, 1), around);
    }
}

// Reserved for a raster, no cover of it moves the list, not even one of
// the most runs a band can hold: every other block of every row.
TEST(ChangeCover, ReservedForARasterCoversItWhereTheListLies) {
    ChangeCover cover;
    cover.Reserve(Rows);
    const BlockRectangle* const list = cover.Cover(nullptr, 0, 0).data();
    const Marks alternate(Rows, 0x5555555555555555u);
    EXPECT_EQ(cover.Cover(alternate.data(), 0, Rows).data(), list);
    for (const CoverCase& c : CoverCases()) {
        SCOPED_TRACE(c.Name);
        const Marks rows = c.Changes();
        EXPECT_EQ(cover.Cover(rows.data(), 0, Rows).data(), list);
    }
}

}  // namespace
}  // namespace stern
