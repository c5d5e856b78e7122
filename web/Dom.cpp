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
    // Room for the free timer slots of any run (a held arrow's repeat and the
    // readout's announcement at once, and a few more), so that the list never
    // grows during a long session.
    freeTimerIds_.reserve(16);
}
EventHub::~EventHub() {
    if (pageHub == this) pageHub = nullptr;
}

int EventHub::Add(Callback callback) {
    callbacks_.push_back(std::move(callback));
    return static_cast<int>(callbacks_.size()) - 1;
}

void EventHub::Listen(val target, const char* type, Callback callback, bool passive) {
    const int id = Add(std::move(callback));
    val::module_property("sternListen")(target, std::string(type), id, passive);
}

EventHub::Timer EventHub::After(int milliseconds, std::function<void()> callback) {
    // Timer slots are reused, so a long press does not grow the table.
    int id;
    if (freeTimerIds_.empty()) {
        id = Add({});
    } else {
        id = freeTimerIds_.back();
        freeTimerIds_.pop_back();
    }
    // Dispatch runs a copy, so the slot can be released before the callback.
    callbacks_[static_cast<std::size_t>(id)] = [this, id, callback = std::move(callback)](val) {
        Release(id);
        callback();
    };
    return {val::module_property("sternAfter")(milliseconds, id), id};
}

void EventHub::Release(int id) {
    callbacks_[static_cast<std::size_t>(id)] = {};
    freeTimerIds_.push_back(id);
}

void EventHub::Cancel(Timer& timer) {
    if (timer.Id >= 0 && callbacks_[static_cast<std::size_t>(timer.Id)]) {
        val::global("clearTimeout")(timer.Handle);
        Release(timer.Id);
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
