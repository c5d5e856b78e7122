// Where a measured offset falls on the program's pixels.

#include <gtest/gtest.h>

#include "orbit/Constants.h"
#include "readout/Astrometry.h"

namespace stern {
namespace {

TEST(SkyOffsetToScene, PutsEastLeftAndNorthUpAtTheModelScale) {
    const ScenePoint origin = SkyOffsetToScene(0.0, 0.0);
    EXPECT_DOUBLE_EQ(origin.X, FocusX);
    EXPECT_DOUBLE_EQ(origin.Y, FocusY);
    // One model unit, 23.6 mas, is 60 pixels.
    const ScenePoint eastNorth = SkyOffsetToScene(23.6, 23.6);
    EXPECT_NEAR(eastNorth.X, FocusX - 60.0, 1e-9);
    EXPECT_NEAR(eastNorth.Y, FocusY - 60.0, 1e-9);
}

}  // namespace
}  // namespace stern
