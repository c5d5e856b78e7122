// The invisible hit areas around Form1's small controls: each at least
// 24 x 24 and around its own control, and, in each state the window logic
// leads to, clear of every control usable at the same time, of that
// control's hit area and of an open panel beside it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TableGeometry.h"
#include "form/Form1Access.h"
#include "form/TouchTargets.h"

namespace stern {
namespace {

using testing::Contains;
using testing::HitArea;
using testing::IdAt;
using testing::Overlap;
using testing::Usable;

using testing::RecordingShell;

// The states of the window with different controls usable: the info page
// at start, the work area after "zum Programm", the tip panel open.
struct StateCase {
    const char* Name;
    std::vector<Handler> Clicks;
};

const StateCase StateCases[] = {
    {"at start", {}},
    {"after \"zum Programm\"", {Handler::Button8Click}},
    {"with the tip open", {Handler::Button8Click, Handler::Button9Click}},
    {"with the info page again", {Handler::Button8Click, Handler::Button2Click}},
};

TEST(Form1HitMargins, EveryTargetAtLeast24AroundItsControl) {
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlId id = IdAt(k);
        SCOPED_TRACE(std::string(Design(id).Name));
        if (!IsTouchTarget(id)) {
            EXPECT_EQ(Form1HitMargins()[k], HitMargins{});
            continue;
        }
        const Bounds area = HitArea(id);
        EXPECT_GE(area.Width, MinimumTouchTarget);
        EXPECT_GE(area.Height, MinimumTouchTarget);
        EXPECT_TRUE(Contains(area, WindowPlace(id)));
    }
}

TEST(Form1HitMargins, NoTargetOverlapsAControlUsableAtTheSameTime) {
    for (const StateCase& c : StateCases) {
        SCOPED_TRACE(c.Name);
        RecordingShell shell;
        Form1Logic logic{shell, testing::SolidPictures()};
        logic.FormCreate();
        logic.FormActivate();
        for (const Handler click : c.Clicks) logic.Run(click);
        std::vector<ControlId> usable;
        for (std::size_t k = 0; k < ControlCount; ++k) {
            if (IsTouchTarget(IdAt(k)) && Usable(shell, IdAt(k))) usable.push_back(IdAt(k));
        }
        EXPECT_GE(usable.size(), std::size_t{1});
        for (const ControlId a : usable) {
            for (const ControlId b : usable) {
                if (a == b) continue;
                EXPECT_FALSE(Overlap(HitArea(a), HitArea(b)))
                    << Design(a).Name << " and " << Design(b).Name;
            }
            // An open panel lies over what is beside it: a hit area that
            // reached under it would not be hit there.
            for (const CoverRule* rule : {&InfoPanelCover(), &TipPanelCover()}) {
                if (!shell.Visible[rule->Panel.Index] || ParentOf(a) == rule->Panel) continue;
                EXPECT_FALSE(Overlap(HitArea(a), WindowPlace(rule->Panel)))
                    << Design(a).Name << " under " << Design(rule->Panel).Name;
            }
        }
    }
}

TEST(Form1HitMargins, LargeControlsKeepTheirSize) {
    EXPECT_EQ(Form1HitMargins()[IdOf("Button8").Index], HitMargins{});  // "zum Programm", 161 x 33
    EXPECT_EQ(Form1HitMargins()[IdOf("Button3").Index], HitMargins{});  // "Ende", 123 x 25
}

TEST(PlanHitMargins, GrowsEvenlyWhereFreeAndAwayFromANeighbour) {
    const auto always = [](std::size_t, std::size_t) { return true; };
    // A 41 x 15 button one pixel above a 41 x 22 box, as "Null" over the
    // node angle's value: the button grows mostly upwards, up to the box's
    // edge; the box, which can no longer grow upwards, grows downwards.
    const std::vector<HitMargins> stacked =
        PlanHitMargins({{160, 176, 41, 15}, {160, 192, 41, 22}}, always);
    EXPECT_EQ(stacked[0], (HitMargins{0, 8, 0, 1}));
    EXPECT_EQ(stacked[1], (HitMargins{0, 0, 0, 2}));
    // Alone, a 12 pixel high slider grows six pixels each way.
    EXPECT_EQ(PlanHitMargins({{8, 101, 145, 12}}, always)[0], (HitMargins{0, 6, 0, 6}));
    // Controls that are never used together may share pixels.
    const auto never = [](std::size_t, std::size_t) { return false; };
    EXPECT_EQ(PlanHitMargins({{0, 0, 10, 10}, {10, 0, 10, 10}}, never)[0],
              (HitMargins{7, 7, 7, 7}));
}

TEST(PlanHitMargins, ATargetWithoutRoomKeepsItsOwnSize) {
    const auto always = [](std::size_t, std::size_t) { return true; };
    // Boxed in on every side by controls of its own size.
    std::vector<Bounds> grid;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) grid.push_back({x * 10, y * 10, 10, 10});
    }
    std::vector<Bounds> centreLast = grid;
    std::swap(centreLast[4], centreLast.back());
    EXPECT_EQ(PlanHitMargins(centreLast, always).back(), HitMargins{});
}

}  // namespace
}  // namespace stern
