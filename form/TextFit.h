#pragma once
// How a front-end fits a text into its control (see TextFit in
// Form1Layout.h): the room the control gives it, and how far the stand-in
// face is condensed or widened so that the widest text just fits. Given
// the width the front-end measured for its face, plain arithmetic.

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "form/Form1Layout.h"
#include "form/TouchTargets.h"

namespace stern {

// Within these bounds, in percent of the face's own width, the letters keep
// their shape.
inline constexpr int NarrowestStretch = 60;
inline constexpr int WidestStretch = 125;

// The width a text has in the control: a value box's frame and inner margin
// take two pixels each side.
constexpr int TextRoom(ControlId id) {
    const ControlDesign& design = Design(id);
    const int margins = design.Kind == ControlKind::ValueBox ? 2 * (2 + 2) : 0;
    return design.Place.Width - margins;
}

// The Greek letters are labels of their own, laid over a run of blanks in
// the caption beside them. The words before the gap end at least
// LetterClearance pixels before the letter, so that at no scale they read
// as one word with it ("Inclinationi").
struct GapForLetter {
    ControlId Caption;
    ControlId Letter;
};
inline constexpr std::array GapsForLetters{GapForLetter{IdOf("Label3"), IdOf("Label9")},
                                           GapForLetter{IdOf("Label4"), IdOf("Label8")},
                                           GapForLetter{IdOf("Label5"), IdOf("Label7")}};
inline constexpr int LetterClearance = 2;

// The words of a caption's first line before its gap for a letter (a run of
// three blanks or more); empty for a caption without a letter.
constexpr std::string_view WordsBeforeLetter(ControlId caption, std::string_view firstLine) {
    for (const GapForLetter& gap : GapsForLetters) {
        if (gap.Caption == caption) return firstLine.substr(0, firstLine.find("   "));
    }
    return {};
}

// The width those words have: from the caption's left edge to the letter's,
// less the clearance; 0 for a caption without a letter.
constexpr int RoomBeforeLetter(ControlId caption) {
    for (const GapForLetter& gap : GapsForLetters) {
        if (gap.Caption == caption)
            return Design(gap.Letter).Place.Left - Design(caption).Place.Left - LetterClearance;
    }
    return 0;
}

// The unbounded stretch that fits both, for a widest text above zero.
inline double FitRatio(double widest, int room, double beforeLetter, int roomBeforeLetter) {
    const double whole = room / widest;
    return beforeLetter > 0.0 ? std::min(whole, roomBeforeLetter / beforeLetter) : whole;
}

// The stretch for a widest text of `widest` pixels in `room` pixels whose
// words before a letter's gap, `beforeLetter` pixels wide, must fit into
// `roomBeforeLetter`, as a factor, for a front-end that scales
// continuously; 1 for no text.
inline double FitStretch(double widest, int room, double beforeLetter = 0.0,
                         int roomBeforeLetter = 0) {
    if (!(widest > 0.0)) return 1.0;
    return std::clamp(FitRatio(widest, room, beforeLetter, roomBeforeLetter),
                      NarrowestStretch / 100.0, WidestStretch / 100.0);
}

// The same in whole percent, rounded down, for a front-end whose fonts
// stretch in whole percent; 100 for no text.
inline int FitStretchPercent(double widest, int room, double beforeLetter = 0.0,
                             int roomBeforeLetter = 0) {
    if (!(widest > 0.0)) return 100;
    const double stretch = FitRatio(widest, room, beforeLetter, roomBeforeLetter);
    return std::clamp(static_cast<int>(std::floor(100.0 * stretch)), NarrowestStretch,
                      WidestStretch);
}

// The panel that opens over the switch panel's commands, below the
// readout's lines.
inline constexpr ControlId TipPanelId = IdOf("Panel6");

// The height a label's lines have: the label's own, but where the tip panel
// opens over its lower part (the readout's), only down to the panel's top
// edge, so that lines the user's line height sets taller stay uncovered
// beside the values the tip gives.
inline int TextHeightRoom(ControlId id) {
    const Bounds place = WindowPlace(id), tip = WindowPlace(TipPanelId);
    const bool under = id.Index < TipPanelId.Index && place.Left < tip.Left + tip.Width &&
                       tip.Left < place.Left + place.Width && place.Top < tip.Top &&
                       tip.Top < place.Top + place.Height;
    return under ? tip.Top - place.Top : place.Height;
}

// The vertical scale that brings lines `height` pixels tall (as the user's
// line height sets them) into a control `room` pixels high (TextHeightRoom);
// 1 where they fit.
inline double FitHeight(int height, int room) {
    return height > room && room > 0 ? static_cast<double>(room) / height : 1.0;
}

}  // namespace stern
