// The invisible hit areas of the time view's small controls and of its
// opener: each at least 24 x 24 around its own control and, in each state
// of the window, clear of every control usable at the same time and of that
// control's hit area, Form1's included.

#include <gtest/gtest.h>

#include "TableGeometry.h"
#include "form/TouchTargets.h"

namespace stern {
namespace {

using testing::Contains;
using testing::HitArea;
using testing::IdAt;
using testing::Overlap;
using testing::Usable;

using testing::RecordingShell;

TEST(TimeViewHitMargins, EveryTargetAtLeast24AroundItsControl) {
    for (std::size_t k = ControlCount; k < WindowControlCount; ++k) {
        const ControlId id = IdAt(k);
        SCOPED_TRACE(std::string(Design(id).Name));
        if (!IsTouchTarget(id)) {
            EXPECT_EQ(HitMarginsOf(id), HitMargins{});
            continue;
        }
        const Bounds area = HitArea(id);
        EXPECT_GE(area.Width, MinimumTouchTarget);
        EXPECT_GE(area.Height, MinimumTouchTarget);
        EXPECT_TRUE(Contains(area, WindowPlace(id)));
    }
}

TEST(TimeViewHitMargins, NoTargetOverlapsAControlUsableAtTheSameTime) {
    struct StateCase {
        const char* Name;
        std::vector<Handler> Clicks;
    };
    const StateCase cases[] = {
        {"Form1 with the opener", {Handler::Button8Click}},
        {"the view", {Handler::Button8Click, Handler::OpenTimeView}},
        {"its tip", {Handler::Button8Click, Handler::OpenTimeView, Handler::TimeTipClick}},
        {"its help", {Handler::Button8Click, Handler::OpenTimeView, Handler::TimeHelpClick}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingShell shell;
        shell.Visible[IdOf("TimeViewButton").Index] = true;
        Form1Logic logic{shell, testing::SolidPictures()};
        logic.FormCreate();
        logic.FormActivate();
        logic.AttachTimeView(shell);
        for (const Handler click : c.Clicks) logic.Run(click);
        std::vector<ControlId> usable;
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            if (IsTouchTarget(IdAt(k)) && Usable(shell, IdAt(k))) usable.push_back(IdAt(k));
        }
        EXPECT_GE(usable.size(), std::size_t{1});
        for (const ControlId a : usable) {
            for (const ControlId b : usable) {
                if (a == b) continue;
                EXPECT_FALSE(Overlap(HitArea(a), HitArea(b)))
                    << Design(a).Name << " and " << Design(b).Name;
            }
        }
    }
}

}  // namespace
}  // namespace stern
