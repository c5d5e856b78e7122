#pragma once
// What a front-end (the Qt window, the web page) does for Form1Logic. Each
// method does one thing to one control and decides nothing: the order of the
// steps, and whether a step runs at all, is the logic's. Controls are named
// by their ControlId in Form1Layout.h, whose Name is the widget's objectName
// or the element's id.

#include <cstdint>
#include <string>
#include <string_view>

#include "form/Form1Layout.h"
#include "scene/OffscreenImage.h"

namespace stern {

// The three scene routines, as a handler calls them, and the update of the
// readout Label11 that follows a redraw; and the time view's redraw.
enum class SceneRoutine {
    ReadParameters,
    RedrawScene,
    RefreshBackground,
    UpdateReadout,
    RedrawTimeView
};

// DrawingArea::ShowCopy(raster) copies the raster to PaintBox1 and has it
// repaint; it is called only while the raster exists.
class FormShell : public DrawingArea {
  public:
    // The slider's position now. May lie outside the designed range if the
    // front-end widened it (tests of the failing checks do).
    virtual std::int32_t SliderPosition(ControlId slider) const = 0;
    // Moves the slider and returns whether its position changed. It must NOT
    // run the slider's change handler (in Qt: block valueChanged around
    // setValue; the DOM fires nothing anyway): the logic runs it itself when
    // this returns true, so that it runs exactly once in every front-end.
    virtual bool SetSliderPosition(ControlId slider, std::int32_t position) = 0;
    virtual bool IsChecked(ControlId checkBox) const = 0;
    // A value box's, a label's or a button's text, UTF-8; a value box shows
    // it from its first character, a label breaks its lines at '\n'.
    virtual void SetText(ControlId control, std::string_view text) = 0;
    virtual void SetVisible(ControlId control, bool visible) = 0;
    // A disabled control can be neither clicked nor reached with the keyboard.
    virtual void SetEnabled(ControlId control, bool enabled) = 0;
    virtual void SetFocus(ControlId control) = 0;
    // The user's decimal separator at this moment, asked afresh each time so
    // that a change of the user's settings shows with the next update.
    virtual std::string DecimalSeparator() const = 0;
    // Lets the front-end handle the events waiting in its queue (repaints,
    // queued input) before the handler goes on. Handlers of those events
    // run inside, each through Form1Logic::Run, and report their own errors.
    // A front-end with nothing to wait for returns at once.
    virtual void ProcessPendingMessages() = 0;
    // A modal box with the UTF-8 message, titled and with its one button as
    // texts::ErrorBoxTitle and texts::ErrorBoxButton say in the user's language.
    // The logic calls it once the failed handler has ended and does nothing
    // after it, so it may return at either moment: the desktop returns when
    // the box is closed (events handled meanwhile are handlers of their own);
    // the page returns at once, shows the box over the page, which takes no
    // input until OK, and queues a second message behind the first.
    virtual void ShowErrorMessage(std::string_view message) = 0;
    // Closes the window, which ends the program ("Ende"). The raster has
    // been released just before; events that still arrive may be forwarded,
    // the logic ignores them.
    virtual void Close() = 0;

    // Called just before each scene routine a handler runs: tests record the
    // sequences here, and the desktop readies the processor for the core's
    // arithmetic after Qt's (ClearUpperVectorRegisters).
    virtual void SceneRoutineStarts(SceneRoutine) {}

  protected:
    ~FormShell() override = default;
};

}  // namespace stern
