// The invisible hit areas around Form1's small controls: each at least
// 24 x 24, around its own control, clear of every control that can be used
// at the same time and of that control's hit area.

#include <gtest/gtest.h>

#include <string>

#include "form/Form1Access.h"
#include "form/TouchTargets.h"

namespace stern {
namespace {

ControlId IdAt(std::size_t k) { return ControlId{static_cast<std::uint8_t>(k)}; }

Bounds HitArea(ControlId id) {
    const Bounds place = WindowPlace(id);
    const HitMargins m = Form1HitMargins()[id.Index];
    return {place.Left - m.Left, place.Top - m.Top, place.Width + m.Left + m.Right,
            place.Height + m.Top + m.Bottom};
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

bool InsideOf(ControlId id, ControlId panel) {
    for (std::optional<ControlId> c = id; c; c = ParentOf(*c)) {
        if (*c == panel) return true;
    }
    return false;
}

// Controls on the tip panel and those it covers are never usable at once,
// so their places may overlap ("Tipp schließen" lies over "Ende").
bool NeverTogether(ControlId a, ControlId b) {
    for (const CoverRule* rule : {&InfoPanelCover(), &TipPanelCover()}) {
        for (ControlId covered : rule->Covered) {
            if ((InsideOf(a, rule->Panel) && InsideOf(b, covered)) ||
                (InsideOf(b, rule->Panel) && InsideOf(a, covered))) {
                return true;
            }
        }
    }
    return false;
}

TEST(Form1HitMargins, EveryTargetAtLeast24AndClearOfItsNeighbours) {
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlId id = IdAt(k);
        const HitMargins m = Form1HitMargins()[k];
        if (!IsTouchTarget(id)) {
            EXPECT_EQ(m, HitMargins{}) << Design(id).Name;
            continue;
        }
        SCOPED_TRACE(std::string(Design(id).Name));
        const Bounds area = HitArea(id);
        EXPECT_GE(area.Width, MinimumTouchTarget);
        EXPECT_GE(area.Height, MinimumTouchTarget);
        EXPECT_TRUE(m.Left >= 0 && m.Top >= 0 && m.Right >= 0 && m.Bottom >= 0);
        for (std::size_t j = 0; j < ControlCount; ++j) {
            const ControlId other = IdAt(j);
            if (j == k || !IsTouchTarget(other) || NeverTogether(id, other)) continue;
            EXPECT_FALSE(Overlap(area, HitArea(other))) << "overlaps " << Design(other).Name;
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
