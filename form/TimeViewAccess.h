#pragma once
// The time view for keyboard and screen-reader users, and what its panels
// make unreachable, in the manner of Form1Access.h.

#include <array>
#include <vector>

#include "form/Form1Access.h"
#include "form/Form1Layout.h"

namespace stern {

// The control that opens the time view comes after this one in Form1's
// TabOrder while it is shown.
inline constexpr ControlId TimeViewOpenerTabAfter = IdOf("Button7");

// The view's own controls, as on screen and in the page's document order:
// the side panel's sliders with their boxes, the commands and the tip's
// button, then the year control and the chart's switch below, then the
// help page's button.
inline constexpr std::array TimeViewTabOrder{IdOf("PeriodSlider"),
                                             IdOf("PeriodBox"),
                                             IdOf("PeriastronTimeSlider"),
                                             IdOf("PeriastronTimeBox"),
                                             IdOf("DistanceSlider"),
                                             IdOf("DistanceBox"),
                                             IdOf("TimeTipButton"),
                                             IdOf("TimeHelpButton"),
                                             IdOf("BackButton"),
                                             IdOf("TimeTipCloseButton"),
                                             IdOf("PlayButton"),
                                             IdOf("YearSlider"),
                                             IdOf("YearBox"),
                                             IdOf("ChartSwitch"),
                                             IdOf("TimeHelpCloseButton")};

// The view over Form1's work area, its tip over its commands, and its help
// page over the whole view.
const CoverRule& TimeViewCover();
const CoverRule& TimeTipCover();
const CoverRule& TimeHelpCover();

// Each slider with the value box that shows its value.
inline constexpr std::array TimeViewSliderValueBoxes{
    SliderValueBox{IdOf("PeriodSlider"), IdOf("PeriodBox")},
    SliderValueBox{IdOf("PeriastronTimeSlider"), IdOf("PeriastronTimeBox")},
    SliderValueBox{IdOf("DistanceSlider"), IdOf("DistanceBox")},
    SliderValueBox{IdOf("YearSlider"), IdOf("YearBox")}};

// The labels whose words a screen reader hears already in the names: the
// heading repeats the view's, each slider's label its slider's. As Form1's
// caption pieces, they are skipped, else Orca reads them all as labels
// that name nothing when the focus enters their panel.
inline constexpr std::array TimeViewCaptionLabels{IdOf("TimeHeading"), IdOf("PeriodLabel"),
                                                  IdOf("PeriastronTimeLabel"),
                                                  IdOf("DistanceLabel"), IdOf("YearLabel")};

// What a screen reader says for the view's controls whose words do not
// change, in the language of `texts`; the play button's and the chart's
// follow the state and are set by the logic (TimeViewShell).
std::vector<AccessibleText> TimeViewAccessibleTexts(const Catalogue& texts = SourceCatalogue());

}  // namespace stern
