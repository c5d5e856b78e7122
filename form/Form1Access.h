#pragma once
// Form1 for keyboard and screen-reader users, and what the two panels over
// the work area make unreachable.

#include <array>
#include <string>
#include <vector>

#include "form/Form1Layout.h"

namespace stern {

// Row by row as on screen: the ellipse panel (e, omega, a), the plane panel
// (i, Omega), the switches and commands, the tip's and the info page's button.
inline constexpr std::array TabOrder{
    IdOf("ScrollBar1"), IdOf("Edit1"),   IdOf("ScrollBar3"), IdOf("Edit3"),     IdOf("Button4"),
    IdOf("ScrollBar2"), IdOf("Edit2"),   IdOf("ScrollBar4"), IdOf("Edit4"),     IdOf("Button5"),
    IdOf("ScrollBar5"), IdOf("Edit5"),   IdOf("Button7"),    IdOf("CheckBox1"), IdOf("CheckBox2"),
    IdOf("Button9"),    IdOf("Button2"), IdOf("Button3"),    IdOf("Button1"),   IdOf("Button8")};

// A panel that, while shown, covers controls: they can be neither clicked
// nor reached with the keyboard, so they are disabled. The focus goes to the
// panel's button when it is shown and back to the first control it covered
// when it is hidden.
struct CoverRule {
    ControlId Panel;
    std::vector<ControlId> Covered;
    ControlId FocusWhenShown;
    ControlId FocusWhenHidden;
};

// The info panel covers the whole work area, the tip too; the tip panel covers "Tipp",
// "Info" and "Ende", and the check boxes and the readout above it stay usable.
const CoverRule& InfoPanelCover();
const CoverRule& TipPanelCover();

// What a screen reader says for a control, in the language of `texts`: the
// labels with the Greek letters in place of the gaps that the labels on
// screen leave for them.
struct AccessibleText {
    ControlId Control;
    std::string Name;  // empty where the control's own current text names it
    // Empty if none. For screen readers only, never a tooltip, which a
    // touch screen does not show: what it says is on screen too (the info
    // page explains the readout).
    std::string Description;
};
std::vector<AccessibleText> AccessibleTexts(const Catalogue& texts = SourceCatalogue());

// Each slider with the value box that shows its value: a screen reader says
// the box's text ("0,591") as the slider's value, not the position (591).
struct SliderValueBox {
    ControlId Slider;
    ControlId ValueBox;
};
inline constexpr std::array SliderValueBoxes{SliderValueBox{IdOf("ScrollBar1"), IdOf("Edit1")},
                                             SliderValueBox{IdOf("ScrollBar2"), IdOf("Edit2")},
                                             SliderValueBox{IdOf("ScrollBar3"), IdOf("Edit3")},
                                             SliderValueBox{IdOf("ScrollBar4"), IdOf("Edit4")},
                                             SliderValueBox{IdOf("ScrollBar5"), IdOf("Edit5")}};

// The labels that draw a slider's caption in pieces, with gaps for the
// Greek letters: the slider's name says the whole caption, so a screen
// reader skips the pieces.
inline constexpr std::array CaptionFragments{IdOf("Label1"), IdOf("Label2"), IdOf("Label3"),
                                             IdOf("Label9"), IdOf("Label4"), IdOf("Label8"),
                                             IdOf("Label5"), IdOf("Label7")};

// The readout's new text is announced once the sliders have come to rest
// this long, not at every step of a drag or a held key.
inline constexpr int ReadoutAnnouncementDelayMs = 700;

}  // namespace stern
