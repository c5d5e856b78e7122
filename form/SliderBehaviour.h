#pragma once
// How every slider of Form1 moves, beside the layout table that places
// them: the steps of a key, an arrow or a track press, the auto-repeat of a
// held arrow or track, and the wheel. The desktop's scroll bar was designed
// with these; each front-end sets them on its sliders.

namespace stern {

inline constexpr int SliderSmallStep = 1;   // an arrow key or arrow button
inline constexpr int SliderLargeStep = 10;  // Page Up, Page Down or the track
// A held arrow or track: one step at once, the next after a pause, then a
// steady rate (milliseconds).
inline constexpr int SliderRepeatDelay = 500;
inline constexpr int SliderRepeatInterval = 50;
// Small steps for one notch of the wheel, towards larger values when turned
// away from the user or to the right.
inline constexpr int SliderStepsPerNotch = 3;

}  // namespace stern
