/*
 * Turns a page element into a horizontal ARIA slider whose clamping, thumb placement and hit
 * testing come from geometry_. Pointer presses on an arrow or the track step once and then repeat
 * through hub_ timers until release; a press on the thumb drags it, keeping the grab offset. Keys
 * and wheel notches become new positions. Every path ends in SetPosition, which calls changed_
 * only when the clamped position really moves; SetPositionQuietly and SetRange update without an
 * event.
 */
#include "web/WebSlider.h"

#include <cmath>

namespace stern::web {

namespace {
// A notch in the browser's units: pixels, lines or pages.
constexpr double NotchPixels = 100.0;
// Mode 2, pages, counts each unit as one notch.
constexpr double NotchLines = 3.0;
}  // namespace

// The three children are aria-hidden, so screen readers hear only the slider's own values.
// Pointercancel and lostpointercapture end a press just as pointerup does.
WebSlider::WebSlider(EventHub& hub, val element, SliderRange range, int width)
    : hub_(hub), element_(std::move(element)), geometry_{range, width}, position_(range.Start) {
    element_.call<void>("setAttribute", std::string("role"), std::string("slider"));
    element_.call<void>("setAttribute", std::string("tabindex"), std::string("0"));
    element_.call<void>("setAttribute", std::string("aria-orientation"), std::string("horizontal"));
    element_.call<void>("setAttribute", std::string("aria-valuemin"), std::to_string(range.Min));
    element_.call<void>("setAttribute", std::string("aria-valuemax"), std::to_string(range.Max));
    for (const char* part : {"arrow-left", "arrow-right", "thumb"}) {
        val piece = CreateElement("div");
        piece["classList"].call<void>("add", std::string(part));
        piece.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        element_.call<void>("appendChild", piece);
        if (std::string(part) == "thumb") thumb_ = piece;
    }
    ShowThumb();
    hub_.Listen(element_, "pointerdown", [this](val event) { PointerDown(std::move(event)); });
    hub_.Listen(element_, "pointermove", [this](val event) { PointerMove(std::move(event)); });
    hub_.Listen(element_, "pointerup", [this](val event) { PointerUp(std::move(event)); });
    hub_.Listen(element_, "pointercancel", [this](val event) { PointerUp(std::move(event)); });
    hub_.Listen(element_, "lostpointercapture", [this](val event) { PointerUp(std::move(event)); });
    hub_.Listen(element_, "keydown", [this](val event) { KeyDown(std::move(event)); });
    hub_.Listen(element_, "wheel", [this](val event) { Wheel(std::move(event)); });
}

// Example: at Max, a step right clamps back to Max, so no change event is sent.
void WebSlider::SetPosition(int position) {
    const int before = position_;
    SetPositionQuietly(position);
    if (position_ != before && changed_) changed_();  // no change, no event
}

void WebSlider::SetPositionQuietly(int position) {
    position_ = geometry_.Clamp(position);
    ShowThumb();
}

// The current position is clamped into the new range without an event.
void WebSlider::SetRange(SliderRange range) {
    geometry_.Range = range;
    element_.call<void>("setAttribute", std::string("aria-valuemin"), std::to_string(range.Min));
    element_.call<void>("setAttribute", std::string("aria-valuemax"), std::to_string(range.Max));
    SetPositionQuietly(position_);
}

void WebSlider::ShowThumb() {
    SetStyle(thumb_, "left", Px(geometry_.ThumbLeft(position_)));
    element_.call<void>("setAttribute", std::string("aria-valuenow"), std::to_string(position_));
}

// A press may still be held while disabled, but Repeat also checks enabled_ and stops.
void WebSlider::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) StopRepeat();
    if (enabled) {
        element_.call<void>("removeAttribute", std::string("aria-disabled"));
    } else {
        element_.call<void>("setAttribute", std::string("aria-disabled"), std::string("true"));
    }
}

// Example: rendered 200 wide with Width 100, a pointer 50 pixels past the left edge gives x 25. A
// point half a pixel left of the edge gives -1, not 0.
int WebSlider::LayoutX(val event) const {
    val box = element_.call<val>("getBoundingClientRect");
    const double width = box["width"].as<double>();
    const double scale = width > 0.0 ? width / geometry_.Width : 1.0;
    const double x = (event["clientX"].as<double>() - box["left"].as<double>()) / scale;
    return static_cast<int>(x < 0.0 ? x - 1.0 : x);  // whole pixels, towards the left
}

// Only the primary button counts. Pointer capture keeps moves arriving outside the element. An
// arrow or track press steps at once, and the next step waits SliderRepeatDelay.
void WebSlider::PointerDown(val event) {
    if (!enabled_ || event["button"].as<int>() != 0) return;
    event.call<void>("preventDefault");  // no text selection, no touch scrolling
    element_.call<void>("focus");
    element_.call<void>("setPointerCapture", event["pointerId"]);
    StopRepeat();
    pointerX_ = LayoutX(event);
    pressed_ = geometry_.PartAt(pointerX_, position_);
    pressing_ = true;
    if (pressed_ == SliderPart::Thumb) {
        grabOffset_ = pointerX_ - geometry_.ThumbLeft(position_);
        return;
    }
    Repeat(SliderRepeatDelay);
}

// For an arrow or the track only pointerX_ is updated; Repeat reads it to stop paging once the
// thumb reaches the pointer.
void WebSlider::PointerMove(val event) {
    if (!pressing_) return;
    pointerX_ = LayoutX(event);
    if (pressed_ == SliderPart::Thumb) SetPosition(geometry_.PositionAt(pointerX_ - grabOffset_));
}

void WebSlider::PointerUp(val) {
    pressing_ = false;
    StopRepeat();
}

// repeat_ is cleared first because its timer has fired, so a later StopRepeat cannot cancel a
// timer that reuses its slot.
void WebSlider::Repeat(int delay) {
    repeat_ = {};
    if (!pressing_ || !enabled_) return;
    switch (pressed_) {
        case SliderPart::LeftArrow:
            SetPosition(position_ - SliderSmallStep);
            break;
        case SliderPart::RightArrow:
            SetPosition(position_ + SliderSmallStep);
            break;
        case SliderPart::TrackBeforeThumb:
            // The track repeats only until the thumb has reached the pointer.
            if (geometry_.PartAt(pointerX_, position_) != SliderPart::TrackBeforeThumb) return;
            SetPosition(position_ - SliderLargeStep);
            break;
        case SliderPart::TrackAfterThumb:
            if (geometry_.PartAt(pointerX_, position_) != SliderPart::TrackAfterThumb) return;
            SetPosition(position_ + SliderLargeStep);
            break;
        case SliderPart::Thumb:
            return;
    }
    // The change handler may have ended the press (a covering panel, "Ende").
    if (pressing_ && enabled_)
        repeat_ = hub_.After(delay, [this] { Repeat(SliderRepeatInterval); });
}

void WebSlider::StopRepeat() { hub_.Cancel(repeat_); }

// Keys SliderKey does not handle keep their default action.
void WebSlider::KeyDown(val event) {
    if (!enabled_) return;
    const KeyResult result = SliderKey(geometry_, position_, event["key"].as<std::string>());
    if (!result.Handled) return;
    event.call<void>("preventDefault");  // the page does not scroll
    SetPosition(result.Position);
}

// deltaY counts positively downwards, so scrolling down moves left and scrolling right moves
// right. Fractions collect across events: three pixel events of deltaY -40 give 0.4, 0.8, then
// 1.2, which moves one notch and keeps 0.2. trunc keeps the sign, so leftward remainders collect
// in the same way.
void WebSlider::Wheel(val event) {
    // With Ctrl the wheel magnifies the program (WebShell).
    if (!enabled_ || event["ctrlKey"].as<bool>()) return;
    event.call<void>("preventDefault");  // the page does not scroll or zoom
    const int mode = event["deltaMode"].as<int>();
    const double notch = mode == 0 ? NotchPixels : mode == 1 ? NotchLines : 1.0;
    wheelNotches_ += (event["deltaX"].as<double>() - event["deltaY"].as<double>()) / notch;
    const double whole = std::trunc(wheelNotches_);
    if (whole == 0.0) return;
    wheelNotches_ -= whole;
    SetPosition(position_ + static_cast<int>(whole) * SliderStepsPerNotch);
}

}  // namespace stern::web
