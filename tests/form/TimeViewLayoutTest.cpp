// What must hold of the time view's layout table for any front-end to build
// it after Form1's: one space of names and ids, the tree of parents, the
// places, the sliders' ranges, the events, the tab order, the screen
// readers' texts and the panels' covering.

#include <gtest/gtest.h>

#include <set>

#include "TableGeometry.h"
#include "form/LayoutFit.h"
#include "form/TimeViewAccess.h"
#include "form/TouchTargets.h"

namespace stern {
namespace {

using testing::Focusable;
using testing::IdAt;
using testing::Inside;
using testing::Overlap;
using testing::Within;

// The time view's rows come right after Form1's ControlCount rows in the table, so its first row
// has index ControlCount and every lower index is one of Form1's own.
constexpr std::size_t FirstTimeViewRow = ControlCount;

// Names are unique across the whole window. Because seen grows in row order, a time view row
// passes only if its parent appeared in an earlier row, which also rules out a parent cycle.
// Form1's rows are checked for unique names but not for parent order.
TEST(TimeViewLayout, FollowsForm1sRowsWithNamesOfItsOwnAndParentsFirst) {
    EXPECT_EQ(IdOf("TimeViewButton").Index, FirstTimeViewRow);
    EXPECT_EQ(Design(IdOf("Form1")).Kind, ControlKind::Form);
    std::set<std::string_view> seen;
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const ControlDesign& control = Design(IdAt(k));
        SCOPED_TRACE(std::string(control.Name));
        EXPECT_TRUE(seen.insert(control.Name).second);
        if (k >= FirstTimeViewRow) {
            EXPECT_TRUE(seen.contains(control.Parent) && control.Parent != control.Name);
        }
    }
}

// The view fits Form1's layout, so the window's fit is the same for both.
TEST(TimeViewLayout, ControlsLieInsideTheirParentsWithinForm1sExtent) {
    // Only the time view's rows are checked. A Place is relative to its parent, so it must fit the
    // box from 0,0 to the parent's width and height.
    for (std::size_t k = FirstTimeViewRow; k < WindowControlCount; ++k) {
        const ControlDesign& control = Design(IdAt(k));
        SCOPED_TRACE(std::string(control.Name));
        const ControlDesign& parent = Design(ParentOf(IdAt(k)).value());
        // A Form parent has no Place of its own to measure, so its size is taken from Form1Extent.
        const Bounds outer = parent.Kind == ControlKind::Form ? Form1Extent() : parent.Place;
        EXPECT_TRUE(Inside(control.Place, {0, 0, outer.Width, outer.Height}));
    }
    EXPECT_EQ(WindowPlace(IdOf("TimeView")).Width, Form1Extent().Width - 8);
}

// The sky lies where Form1 draws it and has its raster's size; the chart
// has its own.
TEST(TimeViewLayout, DrawingAreasHaveTheirRastersSizes) {
    const Bounds sky = WindowPlace(IdOf("TimeSky"));
    const Bounds form1Sky = WindowPlace(DrawingAreaId);
    // The four fields are compared as tuples, so the sky must match Form1's drawing area in both
    // position and size.
    EXPECT_EQ(std::tie(sky.Left, sky.Top, sky.Width, sky.Height),
              std::tie(form1Sky.Left, form1Sky.Top, form1Sky.Width, form1Sky.Height));
    const Bounds chart = Design(IdOf("TimeChart")).Place;
    // The chart is checked only for size, against the raster's constants, and not for position.
    EXPECT_EQ(chart.Width, velocity_chart::Width);
    EXPECT_EQ(chart.Height, velocity_chart::Height);
}

TEST(TimeViewLayout, SlidersInHundredths) {
    struct Case {
        const char* Slider;
        SliderRange Range;
        Handler Event;
    };
    // Values are hundredths of the shown number: PeriodSlider's 1000 to 2500 reads 10,00 to 25,00
    // and starts at 20,00, and YearSlider's 199200 reads 1992,00.
    const Case cases[] = {
        {"PeriodSlider", {1000, 2500, 2000}, Handler::PeriodChange},
        {"PeriastronTimeSlider", {199500, 201000, 200000}, Handler::PeriastronTimeChange},
        {"DistanceSlider", {500, 1200, 1000}, Handler::DistanceChange},
        {"YearSlider", {199200, 201000, 199200}, Handler::YearChange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Slider);
        const ControlDesign& slider = Design(*FindControl(c.Slider));
        EXPECT_EQ(slider.Kind, ControlKind::Slider);
        // The minimum, maximum and start are compared together, so a failure shows all three.
        EXPECT_EQ(std::tie(slider.Range.Min, slider.Range.Max, slider.Range.Start),
                  std::tie(c.Range.Min, c.Range.Max, c.Range.Start));
        EXPECT_EQ(slider.Event, c.Event);
    }
}

// Every handler of the window has one control, of a kind that fires it.
TEST(TimeViewLayout, EveryEventOfTheWindowHasOneControlOfItsKind) {
    // A control must have an event exactly when it is a slider, button or check box, and no two
    // controls may share an event.
    std::set<Handler> seen;
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const ControlDesign& control = Design(IdAt(k));
        SCOPED_TRACE(std::string(control.Name));
        const bool reacts = control.Kind == ControlKind::Slider ||
                            control.Kind == ControlKind::Button ||
                            control.Kind == ControlKind::CheckBox;
        EXPECT_EQ(control.Event != Handler::None, reacts);
        if (reacts) {
            EXPECT_TRUE(seen.insert(control.Event).second);
        }
    }
    // The number of distinct handlers is compared with the numeric value of Handler::BackClick, so
    // the window's handlers must number exactly that many.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Handler::BackClick));
}

// The opener joins Form1's order; the view's own controls are visited once.
TEST(TimeViewLayout, TabOrderVisitsEveryFocusableControlOnce) {
    // Indices go into sets, so the comparison ignores the order of the visits. TimeViewButton is
    // left out because it sits in Form1's tab order, not the view's.
    std::set<std::uint8_t> focusable, visited;
    for (std::size_t k = FirstTimeViewRow; k < WindowControlCount; ++k) {
        if (Focusable(Design(IdAt(k)).Kind) && IdAt(k) != IdOf("TimeViewButton"))
            focusable.insert(IdAt(k).Index);
    }
    for (const ControlId id : TimeViewTabOrder)
        EXPECT_TRUE(visited.insert(id.Index).second) << Design(id).Name;
    // Equal sets plus the unique inserts above mean each focusable control is visited exactly once
    // and nothing else is visited.
    EXPECT_EQ(visited, focusable);
    // The first tab stop must be the control that gets focus when the view's panel is shown.
    EXPECT_EQ(TimeViewTabOrder.front(), TimeViewCover().FocusWhenShown);
    // The opener is placed in the tab order after TimeViewOpenerTabAfter, so the two must share a
    // parent.
    EXPECT_EQ(ParentOf(IdOf("TimeViewButton")), ParentOf(TimeViewOpenerTabAfter));
}

TEST(TimeViewLayout, EveryControlWithContentHasAnAccessibleName) {
    // Each language's catalogue is checked separately, since names come from its texts.
    for (const Catalogue& texts : Catalogues()) {
        SCOPED_TRACE(std::string(texts.Language));
        std::set<std::uint8_t> named;
        for (const AccessibleText& text : TimeViewAccessibleTexts(texts)) {
            // Each control gets at most one accessible text, and its name must not be empty.
            EXPECT_TRUE(named.insert(text.Control.Index).second) << Design(text.Control).Name;
            EXPECT_FALSE(text.Name.empty()) << Design(text.Control).Name;
        }
        for (std::size_t k = FirstTimeViewRow; k < WindowControlCount; ++k) {
            const ControlKind kind = Design(IdAt(k)).Kind;
            // Focusable controls, pictures, paint boxes and panels must all be named. Other kinds
            // may go without a name.
            if (Focusable(kind) || kind == ControlKind::Picture || kind == ControlKind::PaintBox ||
                kind == ControlKind::Panel) {
                EXPECT_TRUE(named.contains(IdAt(k).Index)) << Design(IdAt(k)).Name;
            }
        }
    }
}

// A panel makes unreachable exactly the controls beside it that it
// overlaps (the backdrop aside), and the focus moves into it.
TEST(TimeViewLayout, PanelsCoverWhatTheyOverlap) {
    // The rules for the view's panel, the tip panel and the help panel.
    for (const CoverRule* rule : {&TimeViewCover(), &TimeTipCover(), &TimeHelpCover()}) {
        SCOPED_TRACE(std::string(Design(rule->Panel).Name));
        std::set<std::uint8_t> overlapped, covered;
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            const ControlDesign& control = Design(IdAt(k));
            // Only siblings of the panel can be covered. Shapes are skipped, as the backdrop does
            // not count as covered.
            if (IdAt(k) == rule->Panel || control.Parent != Design(rule->Panel).Parent ||
                control.Kind == ControlKind::Shape) {
                continue;
            }
            if (Overlap(WindowPlace(IdAt(k)), WindowPlace(rule->Panel)))
                overlapped.insert(IdAt(k).Index);
        }
        // The panel's Covered list must equal exactly the set of siblings it overlaps, with
        // nothing missing and nothing extra.
        for (const ControlId id : rule->Covered) covered.insert(id.Index);
        EXPECT_EQ(covered, overlapped);
        EXPECT_TRUE(Within(rule->FocusWhenShown, rule->Panel));
        EXPECT_FALSE(Within(rule->FocusWhenHidden, rule->Panel));
        // Panels start hidden, so nothing is covered until a panel is shown.
        EXPECT_FALSE(Design(rule->Panel).VisibleAtStart);
    }
}

TEST(TimeViewLayout, TextsToFitInEveryLanguage) {
    for (const Catalogue& texts : Catalogues()) {
        SCOPED_TRACE(std::string(texts.Language));
        // The box has to fit each of the widest hundredths texts, one candidate text per entry.
        EXPECT_EQ(TextsToFit(IdOf("PeriastronTimeBox"), texts).size(),
                  WidestHundredthsTexts.size());
        const std::vector<std::string> readout = TextsToFit(IdOf("TimingReadout"), texts);
        // ASSERT stops this catalogue's checks here, so readout[4] is never read out of range. The
        // fifth line must be the mass line.
        ASSERT_EQ(readout.size(), 5u);
        EXPECT_TRUE(readout[4].starts_with(texts(TimingReadoutWords{}.Mass)));
        // The play button toggles between these two captions, so it must be wide enough for both.
        EXPECT_EQ(TextsToFit(IdOf("PlayButton"), texts),
                  (std::vector<std::string>{std::string(texts("Abspielen")),
                                            std::string(texts(PauseCaption))}));
    }
}

}  // namespace
}  // namespace stern
