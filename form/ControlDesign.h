#pragma once
// The row of a layout table: what a front-end needs to build one control,
// and the handlers a control's event runs. Form1Layout.h holds the first
// view's table, TimeViewLayout.h the time view's.

#include <cstdint>
#include <optional>
#include <string_view>

#include "form/BuiltInFileTypes.h"
#include "orbit/OrbitState.h"
#include "scene/Colour.h"

namespace stern {

enum class ControlKind {
    Form,      // the window itself; its bounds are the design position and client size
    Shape,     // a filled rectangle that always fills its parent's client area
    Panel,     // a raised panel with a one-pixel bevel
    Label,     // text from the top left, runs of blanks kept, '\n' breaks the line
    Slider,    // horizontal, no thumb page size; how it moves: SliderBehaviour.h
    ValueBox,  // read-only one-line text box, flat border, white field
    Button,
    CheckBox,
    Picture,   // shows one built-in picture at its own size
    PaintBox,  // the drawing area that receives the copies of the raster
};

struct FontDesign {
    std::int32_t PixelSize = 11;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    FontRole Role = FontRole::Sans;
};

// Left, top, width, height in pixels, relative to the parent's client area.
struct Bounds {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// Every handler of a control's event, of both views. The front-end calls
// Form1Logic::Run(handler) when the control's event fires.
enum class Handler {
    None,
    ScrollBar1Change,
    ScrollBar2Change,
    ScrollBar3Change,
    ScrollBar4Change,
    ScrollBar5Change,
    Button4Click,  // "Null" beside omega
    Button5Click,  // "Null" beside i
    Button7Click,  // "Null" beside Omega
    CheckBox1Click,
    CheckBox2Click,
    Button8Click,  // "zum Programm"
    Button2Click,  // "Info"
    Button9Click,  // "Tipp"
    Button1Click,  // "Tipp schließen"
    Button3Click,  // "Ende"
    // The time view's (TimeViewLayout.h).
    OpenTimeView,          // "Bahn in der Zeit", in the first view
    PeriodChange,          // P
    PeriastronTimeChange,  // T
    DistanceChange,        // R0
    YearChange,            // the year control
    PlayClick,             // play or pause
    ChartSwitchClick,      // the velocity chart instead of the sky
    TimeTipClick,
    TimeTipCloseClick,
    TimeHelpClick,
    TimeHelpCloseClick,
    BackClick,  // back to the first view
};

// How a front-end fits a text into the designed width. The design was laid
// out for a font the target may lack; the stand-in face is condensed or
// widened so the widest line just fits, which keeps the gaps of blanks under
// the Greek letters and the widest values inside their boxes.
enum class TextFit {
    None,
    Caption,          // the caption's lines
    AngleValues,      // WidestAngleTexts
    ArcsecondValues,  // WidestArcsecondTexts
    ReadoutLines,     // the readout's captions, WidestReadoutMass and WidestReadoutDeviation
    // The time view's (TimeViewLayout.h).
    HundredthsValues,    // WidestHundredthsTexts
    PlayCaptions,        // the caption and PauseCaption
    TimingReadoutLines,  // the time view's readout at its widest
};

struct ControlDesign {
    std::string_view Name{};
    ControlKind Kind = ControlKind::Panel;
    std::string_view Parent{};  // empty for the window
    Bounds Place{};
    std::string_view Caption{};  // UTF-8; the window's title for the window
    // Own font and text colour; without one, the control takes its parent's.
    // The window's text colour is the style's own.
    std::optional<FontDesign> Font{};
    std::optional<Colour> TextColour{};
    std::optional<Colour> Background{};  // filled with a colour of its own
    SliderRange Range{0, 0, 0};          // sliders only
    bool Checked = false;                // check boxes only
    bool VisibleAtStart = true;
    BuiltInPicture Picture = BuiltInPicture::None;
    Handler Event = Handler::None;  // change of a slider, click of anything else
    TextFit Fit = TextFit::None;
};

// A grey with equal red, green and blue.
constexpr Colour Grey(std::uint8_t level) {
    return 0xFF000000u | (Colour{level} << 16) | (Colour{level} << 8) | Colour{level};
}

namespace layout {

inline constexpr FontDesign PanelFont{13, true};
inline constexpr FontDesign ValueBoxFont{13, true};
inline constexpr FontDesign SmallButtonFont{11, false};
inline constexpr FontDesign HeadingFont{13, true, false, true};
inline constexpr Colour PanelGrey = Grey(85);

}  // namespace layout

}  // namespace stern
