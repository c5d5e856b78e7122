#pragma once
// The layout of the time view, the window's second view, as data in the
// form of Form1's table (Form1Layout.h): every control with its parent,
// place, caption, font, colours and start state. Its rows follow Form1's in
// the one ControlId space of the window, so FormShell names them as it
// names Form1's; a front-end builds them after Form1's, in this order.
//
// The view lies over Form1's work area, in the same frame: the sky where
// Form1 draws it, with the same size and so the same pixels; the three
// sliders P, T and R0 and the commands at the right, where Form1 has its
// switches; the year control, the readout and the chart's switch below,
// where Form1 has the ellipse panel. The velocity chart is shown in the
// sky's place when its switch is on: the window has no room for both at
// their own size.
//
// The first row is the control in Form1 that opens the view.

#include <array>
#include <cstdint>

#include "form/ControlDesign.h"
#include "orbit/OrbitTiming.h"
#include "scene/OffscreenImage.h"
#include "scene/VelocityChart.h"

namespace stern {

// The widest texts of the time view's value boxes: the period, the time of
// periastron, the distance and the date, in hundredths.
inline constexpr std::array<std::string_view, 2> WidestHundredthsTexts{"88,88", "8888,88"};
// The readout's widest values, of two significant digits each: the
// deviations where the model is far off, and the mass at the largest a and
// R0 with the shortest P.
inline constexpr std::string_view WidestTimingDeviation = "8800 mas";
inline constexpr std::string_view WidestVelocityDeviation = "88000 km/s";
inline constexpr std::string_view WidestTimingMass = "8800000";

// The play button's caption while the time runs.
inline constexpr std::string_view PauseCaption = N_("Anhalten");

namespace layout {

// Where the chart lies in its panel, and the place of an axis label beside
// it: a year under its grid line, a velocity left of its own.
inline constexpr std::int32_t ChartLeft = 56;
inline constexpr std::int32_t ChartTop = 176;
inline constexpr std::int32_t YearLabelWidth = 32;
inline constexpr std::int32_t VelocityLabelWidth = 44;

constexpr Bounds YearLabelPlace(std::int32_t year) {
    return {ChartLeft + (year - velocity_chart::FirstYear) * velocity_chart::PixelsPerYear -
                YearLabelWidth / 2,
            ChartTop + velocity_chart::Height + 4, YearLabelWidth, 14};
}

constexpr Bounds VelocityLabelPlace(std::int32_t kms) {
    return {ChartLeft - VelocityLabelWidth - 6,
            ChartTop + velocity_chart::PlotTop +
                (velocity_chart::TopKms - kms) / velocity_chart::KmsPerPixel - 7,
            VelocityLabelWidth, 14};
}

inline constexpr FontDesign ChartFont{11, false};
inline constexpr Colour TimeViewBackdrop = Grey(82);

using enum ControlKind;

// clang-format off
inline constexpr std::array TimeViewControls{
    // In Form1's orbital-plane panel, under the slider of Omega.
    ControlDesign{.Name = "TimeViewButton", .Kind = Button, .Parent = "Panel4", .Place = {24, 224, 161, 25},
                  .Caption = N_("Bahn in der Zeit"), .Event = Handler::OpenTimeView,
                  .Fit = TextFit::Caption},

    // The view, over Form1's work area, in the window's backdrop colour.
    ControlDesign{.Name = "TimeView", .Kind = Panel, .Parent = "Form1", .Place = {8, 8, 1017, 729},
                  .Font = PanelFont, .TextColour = White, .Background = TimeViewBackdrop,
                  .VisibleAtStart = false},

    // The sky, drawn as in Form1 with the dated model over it.
    ControlDesign{.Name = "TimeSkyPanel", .Kind = Panel, .Parent = "TimeView", .Place = {0, 0, 800, 594},
                  .Background = White},
    ControlDesign{.Name = "TimeSky", .Kind = PaintBox, .Parent = "TimeSkyPanel",
                  .Place = {0, 0, OffscreenImage::DefaultWidth, OffscreenImage::DefaultHeight}},

    // The velocity chart in the sky's place, with its axes' labels.
    ControlDesign{.Name = "TimeChartPanel", .Kind = Panel, .Parent = "TimeView", .Place = {0, 0, 800, 594},
                  .Font = ChartFont, .TextColour = Black, .Background = White, .VisibleAtStart = false},
    ControlDesign{.Name = "TimeChartTitle", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = {ChartLeft, ChartTop - 30, velocity_chart::Width, 16},
                  .Caption = N_("Radialgeschwindigkeit von S2 in km/s (positiv: von uns weg)"),
                  .Font = FontDesign{13, true}, .Fit = TextFit::Caption},
    ControlDesign{.Name = "TimeChart", .Kind = PaintBox, .Parent = "TimeChartPanel",
                  .Place = {ChartLeft, ChartTop, velocity_chart::Width, velocity_chart::Height}},
    ControlDesign{.Name = "ChartYear1995", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = YearLabelPlace(1995), .Caption = "1995"},
    ControlDesign{.Name = "ChartYear2000", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = YearLabelPlace(2000), .Caption = "2000"},
    ControlDesign{.Name = "ChartYear2005", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = YearLabelPlace(2005), .Caption = "2005"},
    ControlDesign{.Name = "ChartYear2010", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = YearLabelPlace(2010), .Caption = "2010"},
    ControlDesign{.Name = "ChartKms1000", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = VelocityLabelPlace(1000), .Caption = "1000"},
    ControlDesign{.Name = "ChartKms0", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = VelocityLabelPlace(0), .Caption = "0"},
    ControlDesign{.Name = "ChartKms-1000", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = VelocityLabelPlace(-1000), .Caption = "\u22121000"},
    ControlDesign{.Name = "ChartKms-2000", .Kind = Label, .Parent = "TimeChartPanel",
                  .Place = VelocityLabelPlace(-2000), .Caption = "\u22122000"},

    // The three sliders and the commands, in Form1's switch column.
    ControlDesign{.Name = "TimeSidePanel", .Kind = Panel, .Parent = "TimeView", .Place = {808, 0, 209, 594},
                  .Font = PanelFont, .TextColour = White, .Background = PanelGrey},
    ControlDesign{.Name = "TimeHeading", .Kind = Label, .Parent = "TimeSidePanel", .Place = {16, 10, 177, 16},
                  .Caption = N_("Bahn in der Zeit"), .Font = HeadingFont, .TextColour = White,
                  .Fit = TextFit::Caption},
    ControlDesign{.Name = "PeriodLabel", .Kind = Label, .Parent = "TimeSidePanel", .Place = {8, 40, 193, 16},
                  .Caption = N_("Umlaufzeit P (Jahre)"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "PeriodSlider", .Kind = Slider, .Parent = "TimeSidePanel", .Place = {8, 66, 125, 12},
                  .Range = TimingPositions::PeriodRange, .Event = Handler::PeriodChange},
    ControlDesign{.Name = "PeriodBox", .Kind = ValueBox, .Parent = "TimeSidePanel", .Place = {140, 61, 61, 22},
                  .Font = ValueBoxFont, .TextColour = Black, .Fit = TextFit::HundredthsValues},
    ControlDesign{.Name = "PeriastronTimeLabel", .Kind = Label, .Parent = "TimeSidePanel",
                  .Place = {8, 96, 193, 16}, .Caption = N_("Periastron T (Jahr)"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "PeriastronTimeSlider", .Kind = Slider, .Parent = "TimeSidePanel",
                  .Place = {8, 122, 125, 12}, .Range = TimingPositions::PeriastronTimeRange,
                  .Event = Handler::PeriastronTimeChange},
    ControlDesign{.Name = "PeriastronTimeBox", .Kind = ValueBox, .Parent = "TimeSidePanel",
                  .Place = {140, 117, 61, 22}, .Font = ValueBoxFont, .TextColour = Black,
                  .Fit = TextFit::HundredthsValues},
    ControlDesign{.Name = "DistanceLabel", .Kind = Label, .Parent = "TimeSidePanel", .Place = {8, 152, 193, 16},
                  .Caption = N_("Entfernung R\u2080 (kpc)"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "DistanceSlider", .Kind = Slider, .Parent = "TimeSidePanel", .Place = {8, 178, 125, 12},
                  .Range = TimingPositions::DistanceRange, .Event = Handler::DistanceChange},
    ControlDesign{.Name = "DistanceBox", .Kind = ValueBox, .Parent = "TimeSidePanel", .Place = {140, 173, 61, 22},
                  .Font = ValueBoxFont, .TextColour = Black, .Fit = TextFit::HundredthsValues},
    // The commands right under the sliders, 40 apart as Form1's.
    ControlDesign{.Name = "TimeTipButton", .Kind = Button, .Parent = "TimeSidePanel", .Place = {40, 226, 129, 25},
                  .Caption = N_("Tipp"), .Event = Handler::TimeTipClick},
    ControlDesign{.Name = "TimeHelpButton", .Kind = Button, .Parent = "TimeSidePanel", .Place = {40, 266, 129, 25},
                  .Caption = N_("Hilfe"), .Event = Handler::TimeHelpClick},
    ControlDesign{.Name = "BackButton", .Kind = Button, .Parent = "TimeSidePanel", .Place = {40, 306, 129, 25},
                  .Caption = N_("zurück"), .Event = Handler::BackClick},
    // The tip over the commands, as Form1's tip lies over its own; the
    // sliders above it stay usable.
    ControlDesign{.Name = "TimeTipPanel", .Kind = Panel, .Parent = "TimeSidePanel", .Place = {0, 216, 209, 378},
                  .Background = Grey(65), .VisibleAtStart = false},
    ControlDesign{.Name = "TimeTipImage", .Kind = Picture, .Parent = "TimeTipPanel", .Place = {27, 16, 159, 174},
                  .Picture = BuiltInPicture::TimeTip},
    ControlDesign{.Name = "TimeTipCloseButton", .Kind = Button, .Parent = "TimeTipPanel",
                  .Place = {40, 206, 129, 25}, .Caption = N_("Tipp schließen"),
                  .Event = Handler::TimeTipCloseClick},

    // The year control and the readout, in the place of Form1's ellipse panel.
    ControlDesign{.Name = "TimeBottomPanel", .Kind = Panel, .Parent = "TimeView", .Place = {0, 600, 1017, 129},
                  .Font = PanelFont, .TextColour = White, .Background = PanelGrey},
    ControlDesign{.Name = "PlayButton", .Kind = Button, .Parent = "TimeBottomPanel", .Place = {16, 12, 121, 25},
                  .Caption = N_("Abspielen"), .Event = Handler::PlayClick, .Fit = TextFit::PlayCaptions},
    ControlDesign{.Name = "YearLabel", .Kind = Label, .Parent = "TimeBottomPanel", .Place = {152, 16, 40, 16},
                  .Caption = N_("Jahr"), .Fit = TextFit::Caption},
    ControlDesign{.Name = "YearSlider", .Kind = Slider, .Parent = "TimeBottomPanel", .Place = {200, 19, 600, 12},
                  .Range = YearRange, .Event = Handler::YearChange},
    ControlDesign{.Name = "YearBox", .Kind = ValueBox, .Parent = "TimeBottomPanel", .Place = {808, 14, 73, 22},
                  .Font = ValueBoxFont, .TextColour = Black, .Fit = TextFit::HundredthsValues},
    // Five lines, set by the handlers.
    ControlDesign{.Name = "TimingReadout", .Kind = Label, .Parent = "TimeBottomPanel",
                  .Place = {16, 44, 640, 80}, .Fit = TextFit::TimingReadoutLines},
    // Beside the readout, under the drawing it changes, with room for its
    // caption in every language.
    ControlDesign{.Name = "ChartSwitch", .Kind = CheckBox, .Parent = "TimeBottomPanel", .Place = {680, 48, 321, 17},
                  .Caption = N_("Geschwindigkeiten"), .Checked = false, .Event = Handler::ChartSwitchClick,
                  .Fit = TextFit::Caption},

    // The help page, over the whole view as Form1's info page.
    ControlDesign{.Name = "TimeHelpPanel", .Kind = Panel, .Parent = "TimeView", .Place = {0, 0, 1017, 729},
                  .Background = PanelGrey, .VisibleAtStart = false},
    ControlDesign{.Name = "TimeHelpImage", .Kind = Picture, .Parent = "TimeHelpPanel",
                  .Place = {50, 24, 920, 650}, .Picture = BuiltInPicture::TimeHelp},
    ControlDesign{.Name = "TimeHelpCloseButton", .Kind = Button, .Parent = "TimeHelpPanel",
                  .Place = {432, 684, 161, 33}, .Caption = N_("zurück"),
                  .Font = FontDesign{13, true}, .TextColour = Black, .Event = Handler::TimeHelpCloseClick,
                  .Fit = TextFit::Caption},
};
// clang-format on

}  // namespace layout

using layout::TimeViewControls;

}  // namespace stern
