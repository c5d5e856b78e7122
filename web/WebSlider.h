#pragma once
// A horizontal slider element that behaves like the desktop's: arrow buttons
// (a small step, repeating while held), a press in the track (a large step
// towards the press, repeating until the thumb reaches it), dragging the
// thumb, the slider keys, the mouse wheel, and touch and pen through pointer
// events. It has
// the slider role with its range, value and name for screen readers.

#include <functional>
#include <string>

#include "web/Dom.h"
#include "web/SliderGeometry.h"

namespace stern::web {

class WebSlider {
  public:
    // The element is placed by its owner; `changed` runs after every change
    // of the position, whoever made it.
    WebSlider(EventHub& hub, val element, SliderRange range, int width);
    WebSlider(const WebSlider&) = delete;
    WebSlider& operator=(const WebSlider&) = delete;

    int Position() const { return position_; }
    // Clamped to the range; runs `changed` inside if the position moved.
    void SetPosition(int position);
    // The same without running `changed`, for the program's own settings,
    // whose change handler the shared logic runs itself.
    void SetPositionQuietly(int position);
    // The test build widens a range so that a failing check can be reached.
    void SetRange(SliderRange range);
    void SetEnabled(bool enabled);
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

  private:
    void PointerDown(val event);
    void PointerMove(val event);
    void PointerUp(val event);
    void KeyDown(val event);
    void Wheel(val event);
    // The pointer's x in the slider's own layout pixels, whatever the
    // page's scale.
    int LayoutX(val event) const;
    // One step of the held part, then the next after `delay`.
    void Repeat(int delay);
    void StopRepeat();
    void ShowThumb();

    EventHub& hub_;
    val element_;
    val thumb_ = val::undefined();
    SliderGeometry geometry_;
    int position_;
    bool enabled_ = true;
    std::function<void()> changed_;

    // The press in progress.
    SliderPart pressed_ = SliderPart::Thumb;
    bool pressing_ = false;
    int pointerX_ = 0;
    int grabOffset_ = 0;  // pointer to thumb's left edge, while dragging
    EventHub::Timer repeat_;
    // Wheel turns not yet worth a whole notch (touchpads send small ones).
    double wheelNotches_ = 0.0;
};

}  // namespace stern::web
