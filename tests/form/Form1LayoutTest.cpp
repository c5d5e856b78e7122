// What must hold of Form1's layout table for any front-end to build it: the
// names, the tree of parents, the places, the events, the tab order, the
// screen readers' texts and the panels' covering; and the texts derived
// from the model.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TableGeometry.h"
#include "form/Form1Access.h"
#include "form/Form1Layout.h"
#include "form/InfoText.h"
#include "form/TextFit.h"
#include "form/TipText.h"

namespace stern {
namespace {

using testing::Focusable;
using testing::IdAt;
using testing::Inside;
using testing::Overlap;

// The control's place in the window's client area.
Bounds InWindow(ControlId id) {
    Bounds place = Design(id).Place;
    for (auto parent = ParentOf(id); parent && Design(*parent).Kind != ControlKind::Form;
         parent = ParentOf(*parent)) {
        place.Left += Design(*parent).Place.Left;
        place.Top += Design(*parent).Place.Top;
    }
    return place;
}

TEST(Form1Layout, NamesAreUniqueAndParentsComeFirst) {
    std::set<std::string_view> seen;
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlDesign& control = Form1Controls[k];
        SCOPED_TRACE(std::string(control.Name));
        EXPECT_TRUE(seen.insert(control.Name).second);
        // Built in table order, every control finds its parent already made.
        if (k == 0) {
            EXPECT_EQ(control.Kind, ControlKind::Form);
            EXPECT_TRUE(control.Parent.empty());
        } else {
            EXPECT_TRUE(seen.contains(control.Parent) && control.Parent != control.Name);
        }
    }
}

// Every control lies inside its parent; the panels reach beyond the
// window's design client area, to 1025 x 737.
TEST(Form1Layout, ControlsLieInsideTheirParents) {
    for (std::size_t k = 1; k < ControlCount; ++k) {
        const ControlDesign& control = Form1Controls[k];
        SCOPED_TRACE(std::string(control.Name));
        const ControlId parent = ParentOf(IdAt(k)).value();
        if (Design(parent).Kind == ControlKind::Form) {
            EXPECT_TRUE(Inside(control.Place, {0, 0, 1025, 737}));
        } else {
            EXPECT_TRUE(Inside(control.Place, Design(parent).Place));
        }
    }
}

TEST(Form1Layout, EveryEventHasOneControlOfItsKind) {
    std::set<Handler> seen;
    for (const ControlDesign& control : Form1Controls) {
        SCOPED_TRACE(std::string(control.Name));
        const bool reacts = control.Kind == ControlKind::Slider ||
                            control.Kind == ControlKind::Button ||
                            control.Kind == ControlKind::CheckBox;
        EXPECT_EQ(control.Event != Handler::None, reacts);
        if (reacts) {
            EXPECT_TRUE(seen.insert(control.Event).second);
        }
        if (control.Kind == ControlKind::Slider) {
            EXPECT_LT(control.Range.Min, control.Range.Max);
            EXPECT_TRUE(control.Range.Min <= control.Range.Start &&
                        control.Range.Start <= control.Range.Max);
        }
    }
}

TEST(Form1Layout, TabOrderVisitsEveryFocusableControlOnce) {
    std::set<std::uint8_t> focusable, visited;
    for (std::size_t k = 0; k < ControlCount; ++k) {
        if (Focusable(Form1Controls[k].Kind)) focusable.insert(IdAt(k).Index);
    }
    for (const ControlId id : TabOrder)
        EXPECT_TRUE(visited.insert(id.Index).second) << Design(id).Name;
    EXPECT_EQ(visited, focusable);
    EXPECT_EQ(Design(TabOrder.front()).Name, "ScrollBar1");
}

// A screen reader can name every control a user reaches or sees content in.
TEST(Form1Layout, EveryControlWithContentHasAnAccessibleName) {
    std::set<std::uint8_t> named;
    for (const AccessibleText& text : AccessibleTexts()) {
        EXPECT_TRUE(named.insert(text.Control.Index).second) << Design(text.Control).Name;
        // Only a label is named by its own text.
        EXPECT_TRUE(!text.Name.empty() || Design(text.Control).Kind == ControlKind::Label)
            << Design(text.Control).Name;
    }
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlKind kind = Form1Controls[k].Kind;
        if (Focusable(kind) || kind == ControlKind::Picture || kind == ControlKind::PaintBox) {
            EXPECT_TRUE(named.contains(IdAt(k).Index)) << Form1Controls[k].Name;
        }
    }
}

// A panel makes unreachable exactly the controls it overlaps: every control
// a user reaches that lies under it is one it covers or inside one, and
// nothing it covers lies beside it; its button takes the focus.
TEST(Form1Layout, PanelsCoverWhatTheyOverlap) {
    const auto within = [](ControlId id, ControlId ancestor) {
        for (std::optional<ControlId> c = id; c; c = ParentOf(*c)) {
            if (*c == ancestor) return true;
        }
        return false;
    };
    for (const CoverRule* rule : {&InfoPanelCover(), &TipPanelCover()}) {
        SCOPED_TRACE(std::string(Design(rule->Panel).Name));
        const Bounds panel = InWindow(rule->Panel);
        for (const ControlId covered : rule->Covered) {
            EXPECT_TRUE(Overlap(InWindow(covered), panel)) << Design(covered).Name;
        }
        for (std::size_t k = 0; k < ControlCount; ++k) {
            if (!Focusable(Form1Controls[k].Kind) || within(IdAt(k), rule->Panel)) continue;
            const bool under =
                std::any_of(rule->Covered.begin(), rule->Covered.end(),
                            [&](ControlId covered) { return within(IdAt(k), covered); });
            EXPECT_EQ(under, Overlap(InWindow(IdAt(k)), panel)) << Form1Controls[k].Name;
        }
        EXPECT_EQ(ParentOf(rule->FocusWhenShown), rule->Panel);
    }
}

TEST(Form1Layout, ControlsWithoutAFontOfTheirOwnTakeTheirParents) {
    EXPECT_EQ(EffectiveFont(IdOf("Image4")).PixelSize, 13);  // Panel6's
    EXPECT_EQ(EffectiveTextColour(IdOf("Button1")), White);
    EXPECT_EQ(EffectiveFont(IdOf("PaintBox1")).PixelSize, 11);      // the window's
    EXPECT_EQ(EffectiveTextColour(IdOf("Button8")), std::nullopt);  // the style's own
}

TEST(Form1Layout, TextsToFit) {
    EXPECT_EQ(TextsToFit(IdOf("Label5")),
              (std::vector<std::string>{"Winkel       zur", "Knotenlinie"}));
    EXPECT_EQ(TextsToFit(IdOf("Edit2")).size(), WidestArcsecondTexts.size());
    EXPECT_TRUE(TextsToFit(IdOf("Label9")).empty());
}

// The height a label's lines may take: the readout's end where the tip
// opens below them; a caption, the heading the tip covers and the time
// view's readout keep their label's.
TEST(Form1Layout, TextHeightRoomEndsTheReadoutAboveTheTip) {
    const Bounds tip = InWindow(TipPanelId), readout = InWindow(IdOf("Label11"));
    ASSERT_LT(readout.Top, tip.Top);
    ASSERT_GT(readout.Top + readout.Height, tip.Top);
    EXPECT_EQ(TextHeightRoom(IdOf("Label11")), tip.Top - readout.Top);
    for (const char* name : {"Label1", "Label5", "Label6", "TimingReadout"}) {
        SCOPED_TRACE(name);
        const std::optional<ControlId> id = FindControl(name);
        ASSERT_TRUE(id);
        EXPECT_EQ(TextHeightRoom(*id), Design(*id).Place.Height);
    }
}

// The tip's values are those the value boxes show at the solution.
TEST(Form1Texts, TipShowsTheSolutionAsTheValueBoxesDo) {
    EXPECT_EQ(TipText(),
              "Wähle die folgenden Parameterwerte: e = 0,884, ω = 66,3°, i = 133,9°, Ω = 228°");
}

TEST(Form1Texts, InfoParagraphAsPlainText) {
    const std::string text = InfoParagraphText();
    EXPECT_EQ(
        text.rfind("Im Zentrum der Milchstraße sitzt ein supermassereiches Schwarzes Loch, das", 0),
        0u);
    EXPECT_EQ(text.find('<'), std::string::npos);
    EXPECT_EQ(text.find('&'), std::string::npos);
    EXPECT_TRUE(text.ends_with("bis sie mit der S2-Ellipse zur Deckung kommt."));
}

}  // namespace
}  // namespace stern
