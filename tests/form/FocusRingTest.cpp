// The keyboard focus's ring against what it lies beside: the panel each
// focusable control sits on and the control's own frame. The ring covers
// those pixels when it shows, so the same contrast is also the change
// between the unfocused and the focused look.

#include <gtest/gtest.h>

#include <string>

#include "form/Contrast.h"
#include "form/Form1Access.h"
#include "form/SlateStyle.h"

namespace stern {
namespace {

TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
    struct Case {
        Colour A, B;
        double Ratio;
    };
    for (const Case& c : {Case{Black, White, 21.0}, Case{White, White, 1.0},
                          Case{slate::Rgb(118, 118, 118), White, 4.54}, Case{White, Grey(85), 7.46},
                          Case{slate::Rgb(255, 0, 0), White, 4.0}}) {
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.01) << std::hex << c.A << " " << c.B;
        EXPECT_DOUBLE_EQ(ContrastRatio(c.A, c.B), ContrastRatio(c.B, c.A));
    }
}

// The frame a control draws along its outer edge, next to the ring; a check
// box's control is its caption's box, framed by nothing.
std::optional<Colour> OuterFrame(ControlKind kind) {
    switch (kind) {
        case ControlKind::ValueBox:
        case ControlKind::Button:
            return slate::ControlFrame;
        case ControlKind::Slider:
            return slate::SliderFrame;
        default:
            return std::nullopt;
    }
}

TEST(FocusRing, StandsOutFromEveryPanelAndFrameBesideAFocusableControl) {
    EXPECT_GE(slate::FocusRingWidth, 2);
    for (const ControlId id : TabOrder) {
        SCOPED_TRACE(std::string(Design(id).Name));
        std::optional<Colour> panel;
        for (std::optional<ControlId> p = ParentOf(id); p && !panel; p = ParentOf(*p))
            panel = Design(*p).Background;
        ASSERT_TRUE(panel.has_value());
        EXPECT_GE(ContrastRatio(slate::FocusRing, *panel), LeastNonTextContrast);
        if (const std::optional<Colour> frame = OuterFrame(Design(id).Kind)) {
            EXPECT_GE(ContrastRatio(slate::FocusRing, *frame), LeastNonTextContrast);
        }
    }
}

}  // namespace
}  // namespace stern
