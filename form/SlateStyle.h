#pragma once
// The program's built-in style, "Aqua Light Slate": its name, its palette
// and the faces and sizes of its controls, once for both front-ends. The
// desktop's style (desktop/AquaLightSlateStyle) gives Fusion this palette;
// the page's style sheet takes every colour and size below as a CSS custom
// property (--style-…), written at build time by web/WritePageStyle.cpp.

#include <array>
#include <cstdint>
#include <string_view>

#include "scene/Colour.h"

namespace stern {

inline constexpr const char* StyleName = "Aqua Light Slate";

namespace slate {

constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return 0xFF000000u | (Colour{red} << 16) | (Colour{green} << 8) | Colour{blue};
}

// The palette. Slate greys with an aqua highlight; the button face is a
// middle slate, so that both the white and the black captions designed for
// buttons stay readable on it.
inline constexpr Colour Window = Rgb(197, 205, 214);
inline constexpr Colour WindowText = Rgb(22, 30, 40);
inline constexpr Colour Button = Rgb(111, 129, 150);
// The aqua of selections and of the keyboard focus's frame.
inline constexpr Colour Highlight = Rgb(56, 151, 196);
inline constexpr Colour Base = White;
inline constexpr Colour Text = Black;
inline constexpr Colour HighlightedText = White;
inline constexpr Colour AlternateBase = Rgb(232, 236, 241);
inline constexpr Colour ToolTipBase = Rgb(250, 250, 240);
inline constexpr Colour ToolTipText = Black;
inline constexpr Colour PlaceholderText = Rgb(110, 118, 128);
inline constexpr Colour DisabledText = Rgb(120, 128, 138);
// A raised panel's bevel: the lighter and the darker shade of the button
// face that Fusion derives from it (150 % and 50 % of its brightness).
inline constexpr Colour Light = Rgb(167, 193, 225);
inline constexpr Colour Dark = Rgb(56, 64, 75);

// What Fusion paints from this palette on the designed panels, which the
// page draws with the same pixels: the frame of value boxes, buttons and
// check boxes on a grey-85 panel, a button's face from top to bottom (a
// highlight line, the gradient, a shadow line) and pressed, and a slider's
// track, arrows and thumb. The page's screenshots are compared with the
// desktop's.
inline constexpr Colour ControlFrame = Rgb(61, 61, 61);
inline constexpr Colour ButtonTopLine = Rgb(167, 182, 199);
inline constexpr Colour ButtonFaceTop = Rgb(154, 171, 190);
inline constexpr Colour ButtonFaceBottom = Rgb(133, 147, 164);
inline constexpr Colour ButtonBottomLine = Rgb(144, 156, 171);
inline constexpr Colour ButtonPressedTop = Rgb(125, 139, 155);
inline constexpr Colour ButtonPressedBottom = Rgb(136, 151, 168);
inline constexpr Colour SliderTrack = Rgb(125, 139, 155);
inline constexpr Colour SliderFrame = Rgb(139, 147, 157);
inline constexpr Colour SliderArrowFace = Rgb(136, 151, 168);
inline constexpr Colour SliderArrowEdge = Rgb(150, 163, 178);
inline constexpr Colour SliderArrowMark = Rgb(211, 216, 223);
inline constexpr Colour SliderThumbTop = Rgb(154, 168, 184);
inline constexpr Colour SliderThumbBottom = Rgb(132, 148, 166);
// The page's own boxes: the title bar of its error box, the text on it and
// on the backdrop, and the lighter text of a failed start's detail.
inline constexpr Colour MessageTitle = Rgb(100, 118, 139);
inline constexpr Colour TextOnDark = White;
inline constexpr Colour DetailText = SliderArrowMark;
// The keyboard focus: a ring round the focused control's outer edge, over
// its neighbours. White stands out at least 3 : 1 from the panels' greys
// and from every control's frame it runs along, and so from the pixels it
// covers.
inline constexpr Colour FocusRing = White;

// Sizes in layout pixels. The page's slider has an arrow button of this
// width at each end (Fusion's are 14 wide), and the thumb has the least
// length Fusion gives it, since the sliders have no page size to show.
inline constexpr int SliderArrowWidth = 13;
inline constexpr int SliderThumbLength = 26;
inline constexpr int CheckBoxSize = 13;
inline constexpr int FrameWidth = 1;
inline constexpr int CornerRadius = 2;
// The focus ring's width, the least that a low-vision user is sure to see.
inline constexpr int FocusRingWidth = 2;

// Every colour and size the page's style sheet uses, by its name there.
struct StyleColour {
    std::string_view Name;
    Colour Value;
};
struct StyleSize {
    std::string_view Name;
    int Pixels;
};

inline constexpr std::array Colours{
    StyleColour{"window", Window},
    StyleColour{"window-text", WindowText},
    StyleColour{"highlight", Highlight},
    StyleColour{"base", Base},
    StyleColour{"text", Text},
    StyleColour{"disabled-text", DisabledText},
    StyleColour{"light", Light},
    StyleColour{"dark", Dark},
    StyleColour{"control-frame", ControlFrame},
    StyleColour{"button-top-line", ButtonTopLine},
    StyleColour{"button-face-top", ButtonFaceTop},
    StyleColour{"button-face-bottom", ButtonFaceBottom},
    StyleColour{"button-bottom-line", ButtonBottomLine},
    StyleColour{"button-pressed-top", ButtonPressedTop},
    StyleColour{"button-pressed-bottom", ButtonPressedBottom},
    StyleColour{"slider-track", SliderTrack},
    StyleColour{"slider-frame", SliderFrame},
    StyleColour{"slider-arrow-face", SliderArrowFace},
    StyleColour{"slider-arrow-edge", SliderArrowEdge},
    StyleColour{"slider-arrow-mark", SliderArrowMark},
    StyleColour{"slider-thumb-top", SliderThumbTop},
    StyleColour{"slider-thumb-bottom", SliderThumbBottom},
    StyleColour{"message-title", MessageTitle},
    StyleColour{"text-on-dark", TextOnDark},
    StyleColour{"detail-text", DetailText},
    StyleColour{"focus-ring", FocusRing},
};

inline constexpr std::array Sizes{
    StyleSize{"slider-arrow-width", SliderArrowWidth},
    StyleSize{"slider-thumb-length", SliderThumbLength},
    StyleSize{"check-box-size", CheckBoxSize},
    StyleSize{"frame-width", FrameWidth},
    StyleSize{"corner-radius", CornerRadius},
    StyleSize{"focus-ring-width", FocusRingWidth},
};

}  // namespace slate
}  // namespace stern
