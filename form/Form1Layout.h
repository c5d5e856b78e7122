#pragma once
// The layout of the program's one window, Form1, as data: every control with
// its parent, place, caption, font, colours and start state. Each front-end
// builds its controls by walking this table in order; the order is the
// creation order, parents before their children, and within one parent it is
// the stacking order from bottom to top.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "form/BuiltInFiles.h"
#include "form/Catalogue.h"
#include "form/ControlDesign.h"
#include "form/TimeViewLayout.h"
#include "orbit/OrbitState.h"
#include "readout/ReadoutText.h"
#include "readout/TimingReadoutText.h"
#include "scene/Colour.h"
#include "scene/OffscreenImage.h"

namespace stern {

// The widest texts a value box shows: an angle ("-89,9", "359,9") and the
// semi-major axis in arcseconds (up to six decimals, "0,124608").
inline constexpr std::array<std::string_view, 2> WidestAngleTexts{"-88,8", "888,8"};
inline constexpr std::array<std::string_view, 1> WidestArcsecondTexts{"0,888888"};
// The readout's lines: its two captions and the widest values it shows (the
// mass at the smallest a, before its unit; a deviation above a few hundred
// mas is not reached). The words are those of the user's language.
inline constexpr std::string_view WidestReadoutMass = "0,000029";
inline constexpr std::string_view WidestReadoutDeviation = "8888 mas";

namespace layout {

using enum ControlKind;

// clang-format off
inline constexpr std::array Form1Controls{
    ControlDesign{.Name = "Form1", .Kind = Form, .Place = {107, 121, 886, 1032}, .Caption = N_("Stern S2 "),
                  .Font = FontDesign{11, false}, .Background = Grey(92)},
    ControlDesign{.Name = "Shape1", .Kind = Shape, .Parent = "Form1", .Background = Grey(82)},

    // The ellipse panel; the three slider rows are at top 21, 61 and 101.
    ControlDesign{.Name = "Panel1", .Kind = Panel, .Parent = "Form1", .Place = {8, 608, 1017, 129},
                  .Font = PanelFont, .TextColour = White, .Background = PanelGrey},
    ControlDesign{.Name = "Label1", .Kind = Label, .Parent = "Panel1", .Place = {432, 16, 100, 16},
                  .Caption = N_("Exzentrizität  e"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "Label2", .Kind = Label, .Parent = "Panel1", .Place = {256, 96, 282, 16},
                  .Caption = N_("Große Halbachse a  (in Bogensekunden)"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "Label3", .Kind = Label, .Parent = "Panel1", .Place = {344, 56, 187, 16},
                  .Caption = N_("Periastronwinkel       (Grad)"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "Label9", .Kind = Label, .Parent = "Panel1", .Place = {464, 50, 15, 23},
                  .Caption = "ω", .Font = FontDesign{19, false, false, false, FontRole::Symbol},
                  .TextColour = White},
    ControlDesign{.Name = "Label10", .Kind = Label, .Parent = "Panel1", .Place = {16, 56, 178, 16},
                  .Caption = N_("Eigenschaften der Ellipse"), .Font = HeadingFont, .TextColour = White,
                  .Fit = TextFit::Caption},
    ControlDesign{.Name = "ScrollBar1", .Kind = Slider, .Parent = "Panel1", .Place = {544, 21, 329, 12},
                  .Range = SliderPositions::EccentricityRange, .Event = Handler::ScrollBar1Change},
    ControlDesign{.Name = "Edit1", .Kind = ValueBox, .Parent = "Panel1", .Place = {880, 16, 49, 22},
                  .Font = ValueBoxFont, .TextColour = Black, .Fit = TextFit::AngleValues},
    ControlDesign{.Name = "ScrollBar2", .Kind = Slider, .Parent = "Panel1", .Place = {544, 101, 329, 12},
                  .Range = SliderPositions::SemiMajorAxisRange, .Event = Handler::ScrollBar2Change},
    ControlDesign{.Name = "Edit2", .Kind = ValueBox, .Parent = "Panel1", .Place = {880, 94, 49, 22},
                  .Font = ValueBoxFont, .TextColour = Black, .Fit = TextFit::ArcsecondValues},
    ControlDesign{.Name = "ScrollBar3", .Kind = Slider, .Parent = "Panel1", .Place = {544, 61, 329, 12},
                  .Range = SliderPositions::PeriastronAngleRange, .Event = Handler::ScrollBar3Change},
    // Designed without a text colour of its own, which the system answers
    // with black, like the other value boxes.
    ControlDesign{.Name = "Edit3", .Kind = ValueBox, .Parent = "Panel1", .Place = {880, 56, 49, 22},
                  .Font = ValueBoxFont, .TextColour = Black, .Fit = TextFit::AngleValues},
    ControlDesign{.Name = "Button4", .Kind = Button, .Parent = "Panel1", .Place = {937, 56, 49, 23},
                  .Caption = N_("Null"), .Font = SmallButtonFont, .TextColour = White,
                  .Event = Handler::Button4Click},

    // The switch panel, with the tip panel inside it.
    ControlDesign{.Name = "Panel2", .Kind = Panel, .Parent = "Form1", .Place = {816, 8, 209, 329},
                  .Font = PanelFont, .TextColour = White, .Background = PanelGrey},
    ControlDesign{.Name = "Button3", .Kind = Button, .Parent = "Panel2", .Place = {38, 280, 123, 25},
                  .Caption = N_("Ende"), .Event = Handler::Button3Click},
    ControlDesign{.Name = "Button2", .Kind = Button, .Parent = "Panel2", .Place = {38, 240, 123, 25},
                  .Caption = N_("Info"), .Event = Handler::Button2Click},
    ControlDesign{.Name = "CheckBox1", .Kind = CheckBox, .Parent = "Panel2", .Place = {38, 24, 145, 17},
                  .Caption = N_("Modell-Ellipse"), .Checked = true, .Event = Handler::CheckBox1Click},
    ControlDesign{.Name = "CheckBox2", .Kind = CheckBox, .Parent = "Panel2", .Place = {38, 56, 145, 17},
                  .Caption = N_("S2-Ellipse"), .Checked = false, .Event = Handler::CheckBox2Click},
    ControlDesign{.Name = "Button9", .Kind = Button, .Parent = "Panel2", .Place = {40, 200, 121, 25},
                  .Caption = N_("Tipp"), .Event = Handler::Button9Click},
    // The readout between "S2-Ellipse" and "Tipp", in the panel's font and
    // white; its four lines are set by the handlers, and it is shown only
    // while both switches are on. The tip panel opens below its lines.
    ControlDesign{.Name = "Label11", .Kind = Label, .Parent = "Panel2", .Place = {12, 92, 185, 100},
                  .VisibleAtStart = false, .Fit = TextFit::ReadoutLines},

    // The drawing panel: two hidden source pictures under the drawing area.
    ControlDesign{.Name = "Panel3", .Kind = Panel, .Parent = "Form1", .Place = {8, 8, 800, 594},
                  .Background = White},
    ControlDesign{.Name = "Image2", .Kind = Picture, .Parent = "Panel3", .Place = {0, 0, 800, 594},
                  .VisibleAtStart = false, .Picture = BuiltInPicture::Blank},
    ControlDesign{.Name = "Image1", .Kind = Picture, .Parent = "Panel3", .Place = {0, 0, 800, 594},
                  .VisibleAtStart = false, .Picture = BuiltInPicture::ObservedOrbit},
    ControlDesign{.Name = "PaintBox1", .Kind = PaintBox, .Parent = "Panel3",
                  .Place = {0, 0, OffscreenImage::DefaultWidth, OffscreenImage::DefaultHeight}},

    // The orbital-plane panel.
    ControlDesign{.Name = "Panel4", .Kind = Panel, .Parent = "Form1", .Place = {816, 344, 209, 257},
                  .Font = PanelFont, .TextColour = White, .Background = PanelGrey},
    ControlDesign{.Name = "Label5", .Kind = Label, .Parent = "Panel4", .Place = {8, 161, 100, 32},
                  .Caption = N_("Winkel       zur\nKnotenlinie"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "Label4", .Kind = Label, .Parent = "Panel4", .Place = {10, 80, 131, 16},
                  .Caption = N_("Inklination    (Grad)"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "Label6", .Kind = Label, .Parent = "Panel4", .Place = {64, 8, 80, 16},
                  .Caption = N_("Bahnebene"), .Font = HeadingFont, .TextColour = White, .Fit = TextFit::Caption},
    ControlDesign{.Name = "Label7", .Kind = Label, .Parent = "Panel4", .Place = {62, 158, 13, 19},
                  .Caption = "Ω", .Font = FontDesign{15, true, false, false, FontRole::Symbol},
                  .TextColour = White},
    ControlDesign{.Name = "Label8", .Kind = Label, .Parent = "Panel4", .Place = {84, 78, 5, 19},
                  .Caption = "i", .Font = FontDesign{16, true, true, false, FontRole::Serif},
                  .TextColour = White},
    ControlDesign{.Name = "ScrollBar5", .Kind = Slider, .Parent = "Panel4", .Place = {8, 197, 145, 12},
                  .Range = SliderPositions::NodeAngleRange, .Event = Handler::ScrollBar5Change},
    ControlDesign{.Name = "Edit5", .Kind = ValueBox, .Parent = "Panel4", .Place = {160, 192, 41, 22},
                  .Font = ValueBoxFont, .TextColour = Black, .Fit = TextFit::AngleValues},
    ControlDesign{.Name = "Button7", .Kind = Button, .Parent = "Panel4", .Place = {160, 176, 41, 15},
                  .Caption = N_("Null"), .Font = SmallButtonFont, .TextColour = Black,
                  .Event = Handler::Button7Click},
    ControlDesign{.Name = "ScrollBar4", .Kind = Slider, .Parent = "Panel4", .Place = {8, 101, 145, 12},
                  .Range = SliderPositions::InclinationRange, .Event = Handler::ScrollBar4Change},
    ControlDesign{.Name = "Button5", .Kind = Button, .Parent = "Panel4", .Place = {160, 80, 41, 15},
                  .Caption = N_("Null"), .Font = SmallButtonFont, .TextColour = White,
                  .Event = Handler::Button5Click},
    ControlDesign{.Name = "Edit4", .Kind = ValueBox, .Parent = "Panel4", .Place = {160, 96, 41, 22},
                  .Font = ValueBoxFont, .TextColour = Black, .Fit = TextFit::AngleValues},

    // The tip panel, over the commands of the switch panel and the heading
    // of the plane panel: the readout above it and the sliders below it
    // stay in view while the student sets the tip's values.
    ControlDesign{.Name = "Panel6", .Kind = Panel, .Parent = "Form1", .Place = {816, 174, 209, 241},
                  .Font = PanelFont, .TextColour = White, .Background = Grey(65), .VisibleAtStart = false},
    ControlDesign{.Name = "Image4", .Kind = Picture, .Parent = "Panel6", .Place = {27, 16, 159, 174},
                  .Picture = BuiltInPicture::Tip},
    ControlDesign{.Name = "Button1", .Kind = Button, .Parent = "Panel6", .Place = {44, 206, 129, 25},
                  .Caption = N_("Tipp schließen"), .Event = Handler::Button1Click},

    // The info panel, on top of everything and visible at start.
    ControlDesign{.Name = "Panel5", .Kind = Panel, .Parent = "Form1", .Place = {8, 8, 1017, 729},
                  .Background = PanelGrey},
    ControlDesign{.Name = "Image3", .Kind = Picture, .Parent = "Panel5", .Place = {50, 24, 920, 650},
                  .Picture = BuiltInPicture::Info},
    // Bold, in the style's ordinary text colour.
    ControlDesign{.Name = "Button8", .Kind = Button, .Parent = "Panel5", .Place = {432, 684, 161, 33},
                  .Caption = N_("zum Programm"), .Font = FontDesign{13, true}, .Event = Handler::Button8Click},
};
// clang-format on

}  // namespace layout

using layout::Form1Controls;
inline constexpr std::size_t ControlCount = Form1Controls.size();
// The window's controls: Form1's rows, then the time view's.
inline constexpr std::size_t WindowControlCount = ControlCount + TimeViewControls.size();

// A control of the window, by its place in Form1's table or, from
// ControlCount on, in the time view's.
struct ControlId {
    std::uint8_t Index = 0;
    friend constexpr bool operator==(ControlId, ControlId) = default;
};
static_assert(WindowControlCount <= 256);

constexpr const ControlDesign& Design(ControlId id) {
    return id.Index < ControlCount ? Form1Controls[id.Index]
                                   : TimeViewControls[id.Index - ControlCount];
}

// The control of that name, or none.
constexpr std::optional<ControlId> FindControl(std::string_view name) {
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        if (Design(id).Name == name) return id;
    }
    return std::nullopt;
}

// The control of that name; a name not in the tables does not compile.
consteval ControlId IdOf(std::string_view name) {
    const std::optional<ControlId> id = FindControl(name);
    if (!id) throw "no control of this name in the window's layout";
    return *id;
}

// The parent, or none for the window.
std::optional<ControlId> ParentOf(ControlId id);
// The font and text colour the control shows: its own, else its nearest
// ancestor's; a text colour of none is the style's own.
FontDesign EffectiveFont(ControlId id);
std::optional<Colour> EffectiveTextColour(ControlId id);
// The caption in the language of `texts`.
std::string_view CaptionOf(ControlId id, const Catalogue& texts = SourceCatalogue());
// The texts that must fit the control's width (see TextFit), in the language
// of `texts`.
std::vector<std::string> TextsToFit(ControlId id, const Catalogue& texts = SourceCatalogue());

// The readout's words in the language of `texts`.
ReadoutWords TranslatedReadoutWords(const Catalogue& texts);
// The time view's readout's words in the language of `texts`.
TimingReadoutWords TranslatedTimingReadoutWords(const Catalogue& texts);

// The drawing area; its size in the table is the raster's, which FormCreate
// creates with this size.
inline constexpr ControlId DrawingAreaId = IdOf("PaintBox1");

}  // namespace stern
