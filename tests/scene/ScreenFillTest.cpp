#include <gtest/gtest.h>

#include <ostream>

#include "orbit/CheckErrors.h"
#include "scene/ScreenFill.h"

namespace stern {

// Failure messages show the rectangle, not its bytes.
inline void PrintTo(const DeviceRect& r, std::ostream* out) {
    *out << r.Width << " x " << r.Height << " at (" << r.Left << ", " << r.Top << ')';
}

namespace {

// A layout rectangle on a screen of `ratio` device pixels per layout pixel.
DeviceEdges Place(double left, double top, double width, double height, double ratio) {
    return {left * ratio, top * ratio, (left + width) * ratio, (top + height) * ratio};
}

struct FillCase {
    const char* name;
    DeviceEdges place;
    std::int32_t sourceWidth, sourceHeight;
    ScreenFill expected;
};

// The drawing area lies at (8, 8) of the window with 800 x 594 pixels; the
// info page's picture at (58, 32) with 920 x 650, shown from the 1840 x 1300
// picture above a ratio of 1.
TEST(PlanScreenFill, FillsThePlaceCrispAtWholeRatiosAndSmoothlyElsewhere) {
    const FillCase cases[] = {
        {"drawing area at 1", Place(8, 8, 800, 594, 1.0), 800, 594, {{8, 8, 800, 594}, 1, false}},
        {"drawing area at 2",
         Place(8, 8, 800, 594, 2.0),
         800,
         594,
         {{16, 16, 1600, 1188}, 2, false}},
        {"drawing area at 3",
         Place(8, 8, 800, 594, 3.0),
         800,
         594,
         {{24, 24, 2400, 1782}, 3, false}},
        // 602 * 1.25 = 752.5 rounds up to 753: 743 rows.
        {"drawing area at 1.25",
         Place(8, 8, 800, 594, 1.25),
         800,
         594,
         {{10, 10, 1000, 743}, 2, true}},
        {"drawing area at 1.5",
         Place(8, 8, 800, 594, 1.5),
         800,
         594,
         {{12, 12, 1200, 891}, 2, true}},
        {"drawing area at 2.5",
         Place(8, 8, 800, 594, 2.5),
         800,
         594,
         {{20, 20, 2000, 1485}, 3, true}},
        {"drawing area at 0.75",
         Place(8, 8, 800, 594, 0.75),
         800,
         594,
         {{6, 6, 600, 446}, 1, true}},
        {"info picture at 1",
         Place(58, 32, 920, 650, 1.0),
         920,
         650,
         {{58, 32, 920, 650}, 1, false}},
        // 58 * 1.25 = 72.5 and 978 * 1.25 = 1222.5 both round up.
        {"sharp info picture at 1.25",
         Place(58, 32, 920, 650, 1.25),
         1840,
         1300,
         {{73, 40, 1150, 813}, 1, true}},
        {"sharp info picture at 1.5",
         Place(58, 32, 920, 650, 1.5),
         1840,
         1300,
         {{87, 48, 1380, 975}, 1, true}},
        {"sharp info picture at 2",
         Place(58, 32, 920, 650, 2.0),
         1840,
         1300,
         {{116, 64, 1840, 1300}, 1, false}},
        {"sharp info picture at 3",
         Place(58, 32, 920, 650, 3.0),
         1840,
         1300,
         {{174, 96, 2760, 1950}, 2, true}},
        {"sharp info picture at 4",
         Place(58, 32, 920, 650, 4.0),
         1840,
         1300,
         {{232, 128, 3680, 2600}, 2, false}},
        // The tip's picture at (843, 112): 843 * 1.25 = 1053.75.
        {"sharp tip at 1.25",
         Place(843, 112, 159, 174, 1.25),
         318,
         348,
         {{1054, 140, 199, 218}, 1, true}},
        {"stretched in one direction only",
         {0, 0, 200, 150},
         100,
         100,
         {{0, 0, 200, 150}, 2, true}},
        {"an empty place", {5.2, 5.2, 5.4, 5.4}, 10, 10, {{5, 5, 0, 0}, 1, true}},
    };
    for (const FillCase& c : cases) {
        const ScreenFill fill = PlanScreenFill(c.place, c.sourceWidth, c.sourceHeight);
        EXPECT_EQ(fill.Target, c.expected.Target) << c.name;
        EXPECT_EQ(fill.PreScale, c.expected.PreScale) << c.name;
        EXPECT_EQ(fill.Smooth, c.expected.Smooth) << c.name;
    }
}

// Neighbouring places share their rounded edge, so no device pixel between
// them is left out or painted twice.
TEST(PlanScreenFill, NeighboursTileWithoutGaps) {
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 3.0}) {
        const ScreenFill left = PlanScreenFill(Place(58, 32, 920, 650, ratio), 920, 650);
        const ScreenFill right = PlanScreenFill(Place(978, 32, 39, 650, ratio), 39, 650);
        EXPECT_EQ(left.Target.Left + left.Target.Width, right.Target.Left) << ratio;
    }
}

// The enlargement is never below what the target needs, so the reduction
// never thins a one-pixel line below most of a device pixel.
TEST(PlanScreenFill, EnlargesAtLeastToTheTarget) {
    for (double ratio = 0.5; ratio <= 4.0; ratio += 0.05) {
        const ScreenFill fill = PlanScreenFill(Place(8, 8, 800, 594, ratio), 800, 594);
        EXPECT_GE(fill.PreScale * 800, fill.Target.Width) << ratio;
        EXPECT_GE(fill.PreScale * 594, fill.Target.Height) << ratio;
        EXPECT_LT((fill.PreScale - 1) * 800, std::max(fill.Target.Width, 800)) << ratio;
    }
}

TEST(PlanScreenFill, RejectsAnEmptySourceAndEdgesBeyondTheRange) {
    EXPECT_THROW(PlanScreenFill({0, 0, 10, 10}, 0, 10), RangeCheckError);
    EXPECT_THROW(PlanScreenFill({0, 0, 10, 10}, 10, -1), RangeCheckError);
    EXPECT_THROW(PlanScreenFill({0, 0, 3e9, 10}, 10, 10), RangeCheckError);
    EXPECT_THROW(PlanScreenFill({0, 0, 10, 0.0 / 0.0}, 10, 10), RangeCheckError);
}

TEST(PictureResolutionFor, TakesTheSharpPicturesAboveOneDevicePixel) {
    EXPECT_EQ(PictureResolutionFor(1.0), 1);
    EXPECT_EQ(PictureResolutionFor(0.75), 1);
    EXPECT_EQ(PictureResolutionFor(1.25), 2);
    EXPECT_EQ(PictureResolutionFor(2.0), 2);
    EXPECT_EQ(PictureResolutionFor(3.0), 2);
}

}  // namespace
}  // namespace stern
