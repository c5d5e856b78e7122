// What the time view's logic asks of the page beyond FormShell: its two
// rasters, the frame clock of the play, the rest after a slider step, and
// the words for screen readers.

#include "web/WebShell.h"

namespace stern::web {

void WebShell::ShowRaster(ControlId area, const OffscreenImage& image) {
    canvases_[area.Index]->Show(image);
}

void WebShell::RunFrameClock(bool running) {
    if (running == clockRunning_) return;
    clockRunning_ = running;
    if (running) {
        if (!frameRequest_.isUndefined()) return;  // asked for already in this frame
        if (frameCallback_.Id < 0) {
            // One pointer: Dispatch's copy of it each frame allocates nothing.
            frameCallback_ = hub_.AddFrameCallback([this](val time) { Frame(time); });
        }
        frameRequest_ = hub_.RequestFrame(frameCallback_);
    } else {
        // Stopped, nothing is left to wake the page.
        hub_.CancelFrame(frameRequest_);
        frameRequest_ = val::undefined();
    }
}

void WebShell::Frame(const val& time) {
    frameRequest_ = val::undefined();
    if (!clockRunning_ || closed_) return;
    logic_->OnFrame(time.as<double>());
    // The next frame only while the logic still plays; a clock it stopped
    // and started again in this frame has asked for it already.
    if (clockRunning_ && frameRequest_.isUndefined())
        frameRequest_ = hub_.RequestFrame(frameCallback_);
}

void WebShell::WaitForRest() {
    hub_.Cancel(rest_);
    rest_ = hub_.After(ReadoutAnnouncementDelayMs, [this] {
        // Fired: its slot may serve another timer, which a later Cancel
        // must not stop.
        rest_ = {};
        if (!closed_) logic_->OnRest();
    });
}

void WebShell::Announce(std::string_view words) { Say(words); }

void WebShell::SetValueText(ControlId slider, std::string_view text) {
    std::string& shown = valueTexts_[slider.Index];
    if (text == shown) return;
    shown = text;
    SetAttribute(Element(slider), "aria-valuetext", shown);
}

void WebShell::SetAccessibleText(ControlId control, std::string_view name,
                                 std::string_view description) {
    val element = Focusable(control);
    SetAttribute(element, "aria-label", std::string(name));
    SetDescription(control, description);
}

}  // namespace stern::web
