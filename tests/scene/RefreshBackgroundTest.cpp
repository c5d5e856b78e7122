/*
 * Checks that RefreshBackground changes nothing and copies nothing while the model switch is on.
 * With the model off it copies once: a white background, or the observed picture on top with the
 * rows below it left as they were.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "scene/RefreshBackground.h"

namespace stern {
namespace {

using testing::Cyan;
using testing::SceneFixture;
using testing::Sentinel;

struct RefreshCase {
    const char* name;
    DisplaySwitches switches;
    int copies;
    // Row 593 is the image's last row and lies below the 570-row observed picture.
    Colour top, bottom;  // pixels of row 0 and row 593 afterwards
};

TEST(RefreshBackground, ShowsTheBareBackgroundOnlyWithTheModelOff) {
    const RefreshCase cases[] = {
        {"model on: nothing happens", {true, false}, 0, Sentinel, Sentinel},
        {"model and observed on: nothing happens", {true, true}, 0, Sentinel, Sentinel},
        {"both off: white", {false, false}, 1, White, White},
        {"observed alone: drawn without clearing the rows below it",
         {false, true},
         1,
         Cyan,
         Sentinel},
    };
    for (const RefreshCase& c : cases) {
        SceneFixture scene;
        scene.Window.Switches = c.switches;
        RefreshBackground(scene.Context);
        EXPECT_EQ(scene.Window.Copies, c.copies) << c.name;
        EXPECT_EQ(scene.Image.Pixel(400, 0), c.top) << c.name;
        EXPECT_EQ(scene.Image.Pixel(400, 593), c.bottom) << c.name;
        // Shown holds pixels only after a copy, so it is checked only then.
        if (c.copies > 0) {
            EXPECT_EQ(scene.ShownPixel(400, 0), c.top) << c.name;
            EXPECT_EQ(scene.ShownPixel(400, 593), c.bottom) << c.name;
        }
    }
}

}  // namespace
}  // namespace stern
