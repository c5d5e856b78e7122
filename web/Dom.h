#pragma once
// The few DOM calls of the web shell, through emscripten::val, and the
// forwarding of browser events and timers to C++ callbacks.

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stern::web {

using emscripten::val;

val Document();
val CreateElement(const char* tag);
void SetStyle(const val& element, const char* property, const std::string& value);
// Left, top, width, height in layout pixels.
void Place(const val& element, int left, int top, int width, int height);
std::string Px(int pixels);
std::string Str(std::string_view text);
void SetAttribute(const val& element, const char* name, const std::string& value);
void AddClass(const val& element, const char* name);

// Browser events and timers by number: the glue script calls
// sternDispatch(id, event), which runs the callback registered under id.
class EventHub {
  public:
    using Callback = std::function<void(val)>;

    EventHub();
    ~EventHub();
    EventHub(const EventHub&) = delete;
    EventHub& operator=(const EventHub&) = delete;

    // A listener of the browser's, until Unlisten.
    struct Listener {
        int Id = -1;
    };
    // A passive listener cannot cancel the browser's default action.
    Listener Listen(val target, const char* type, Callback callback, bool passive = false);
    // Removes the listener from its target, once the element goes, and frees
    // its slot; a listener removed already is left.
    void Unlisten(Listener& listener);
    // A pending timer; Id -1 when there is none.
    struct Timer {
        val Handle = val::undefined();
        int Id = -1;
    };
    // One call of `callback` after `milliseconds`.
    Timer After(int milliseconds, std::function<void()> callback);
    // Stops a pending timer; a timer that has fired or was never set is left.
    void Cancel(Timer& timer);

    // A callback for animation frames, kept until the hub goes; its event is
    // the frame's time stamp in milliseconds. Frames are asked for one at a
    // time, so that a stopped animation leaves nothing to wake the page.
    // Dispatch copies the callback each frame: one that holds no more than
    // a pointer or two allocates nothing.
    struct FrameCallback {
        int Id = -1;
    };
    FrameCallback AddFrameCallback(Callback callback);
    // Asks for one call of `callback` at the browser's next frame; the
    // request's handle for CancelFrame.
    val RequestFrame(FrameCallback callback);
    void CancelFrame(const val& request);

    // Runs the callback registered under `id`; unknown numbers do nothing.
    static void Dispatch(int id, val event);

  private:
    // A slot for `callback`, from `free` where it has one.
    int Add(Callback callback, std::vector<int>& free);
    void Release(int id, std::vector<int>& free);
    std::vector<Callback> callbacks_;
    // Slots of fired or cancelled timers and of removed listeners, used
    // again; apart, so that a timer cancelled after it fired can never free
    // a listener's slot.
    std::vector<int> freeTimerIds_;
    std::vector<int> freeListenerIds_;
};

}  // namespace stern::web
