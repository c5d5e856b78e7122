#include "web/Dom.h"

#include <emscripten/bind.h>

namespace stern::web {

namespace {
// The one hub of the page, for the exported entry point.
EventHub* pageHub = nullptr;
}  // namespace

val Document() { return val::global("document"); }

val CreateElement(const char* tag) {
    return Document().call<val>("createElement", std::string(tag));
}

void SetStyle(const val& element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", std::string(property), value);
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

std::string Str(std::string_view text) { return std::string(text); }

void SetAttribute(const val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

void AddClass(const val& element, const char* name) {
    element["classList"].call<void>("add", std::string(name));
}

void Place(const val& element, int left, int top, int width, int height) {
    SetStyle(element, "left", Px(left));
    SetStyle(element, "top", Px(top));
    SetStyle(element, "width", Px(width));
    SetStyle(element, "height", Px(height));
}

EventHub::EventHub() {
    pageHub = this;
    // Room for the free slots of any run (a held arrow's repeat and the
    // readout's announcement at once, an error box's two listeners, and a
    // few more), so that the lists never grow during a long session.
    freeTimerIds_.reserve(16);
    freeListenerIds_.reserve(16);
}
EventHub::~EventHub() {
    if (pageHub == this) pageHub = nullptr;
}

int EventHub::Add(Callback callback, std::vector<int>& free) {
    // Slots are reused, so that a long press or many error boxes do not grow
    // the table.
    if (!free.empty()) {
        const int id = free.back();
        free.pop_back();
        callbacks_[static_cast<std::size_t>(id)] = std::move(callback);
        return id;
    }
    callbacks_.push_back(std::move(callback));
    return static_cast<int>(callbacks_.size()) - 1;
}

EventHub::Listener EventHub::Listen(val target, const char* type, Callback callback, bool passive) {
    const int id = Add(std::move(callback), freeListenerIds_);
    val::module_property("sternListen")(target, std::string(type), id, passive);
    return {id};
}

void EventHub::Unlisten(Listener& listener) {
    if (listener.Id >= 0) {
        val::module_property("sternUnlisten")(listener.Id);
        Release(listener.Id, freeListenerIds_);
    }
    listener = {};
}

EventHub::Timer EventHub::After(int milliseconds, std::function<void()> callback) {
    const int id = Add({}, freeTimerIds_);
    // Dispatch runs a copy, so the slot can be released before the callback.
    callbacks_[static_cast<std::size_t>(id)] = [this, id, callback = std::move(callback)](val) {
        Release(id, freeTimerIds_);
        callback();
    };
    return {val::module_property("sternAfter")(milliseconds, id), id};
}

EventHub::FrameCallback EventHub::AddFrameCallback(Callback callback) {
    return {Add(std::move(callback), freeListenerIds_)};
}

val EventHub::RequestFrame(FrameCallback callback) {
    return val::module_property("sternNextFrame")(callback.Id);
}

void EventHub::CancelFrame(const val& request) {
    if (!request.isUndefined()) val::global("cancelAnimationFrame")(request);
}

void EventHub::Release(int id, std::vector<int>& free) {
    callbacks_[static_cast<std::size_t>(id)] = {};
    free.push_back(id);
}

void EventHub::Cancel(Timer& timer) {
    if (timer.Id >= 0 && callbacks_[static_cast<std::size_t>(timer.Id)]) {
        val::global("clearTimeout")(timer.Handle);
        Release(timer.Id, freeTimerIds_);
    }
    timer = {};
}

void EventHub::Dispatch(int id, val event) {
    if (pageHub == nullptr || id < 0 || static_cast<std::size_t>(id) >= pageHub->callbacks_.size())
        return;
    // A copy: the callback may register others, which can move the table.
    Callback callback = pageHub->callbacks_[static_cast<std::size_t>(id)];
    if (callback) callback(event);
}

EMSCRIPTEN_BINDINGS(stern_dom) { emscripten::function("sternDispatch", &EventHub::Dispatch); }

}  // namespace stern::web
