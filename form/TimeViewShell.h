#pragma once
// What a front-end does for the time view beyond FormShell, which already
// moves, reads, shows, enables and focuses the view's controls by their
// ControlId (TimeViewLayout.h). As there, each method does one thing and
// decides nothing: the logic decides when.
//
// A front-end that implements it hands it to Form1Logic::AttachTimeView
// after StartForm1; it then forwards, besides the events of the view's
// controls (through Form1Logic::Run, as for Form1's):
// - each frame of its clock while the clock runs: Form1Logic::OnFrame;
// - the end of a rest of ReadoutAnnouncementDelayMs that the logic asked
//   for: Form1Logic::OnRest.

#include <string_view>

#include "form/Form1Layout.h"
#include "scene/OffscreenImage.h"

namespace stern {

class TimeViewShell {
  public:
    // Copies the raster into the drawing area `area` (TimeSky or TimeChart)
    // and has it repaint, as DrawingArea::ShowCopy does for PaintBox1.
    virtual void ShowRaster(ControlId area, const OffscreenImage& image) = 0;
    // Starts or stops the frame clock (the page: requestAnimationFrame; the
    // desktop: a timer at the screen's rate that exists only while it runs).
    // While it runs, the front-end calls Form1Logic::OnFrame once per frame
    // with a time stamp in milliseconds on a clock that never goes back.
    // Stopped, nothing wakes the program. Starting a running clock or
    // stopping a stopped one does nothing.
    virtual void RunFrameClock(bool running) = 0;
    // (Re)starts the one-shot wait of ReadoutAnnouncementDelayMs after which
    // the front-end calls Form1Logic::OnRest; a new call starts it afresh.
    virtual void WaitForRest() = 0;
    // Says `words` to screen readers without moving the focus (a live
    // region, an accessibility announcement). Never empty.
    virtual void Announce(std::string_view words) = 0;
    // What a screen reader says as the slider's value ("15,90 Jahre",
    // "Datum: 2002,30") in place of its position (aria-valuetext; the
    // desktop's accessible value).
    virtual void SetValueText(ControlId slider, std::string_view text) = 0;
    // The name and the description a screen reader says for the control;
    // set for the controls whose words follow the state: the play button
    // (playing or not) and the chart (how many velocities the model meets).
    virtual void SetAccessibleText(ControlId control, std::string_view name,
                                   std::string_view description) = 0;

  protected:
    ~TimeViewShell() = default;
};

}  // namespace stern
