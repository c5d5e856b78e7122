// The web edition's start: the page's one shell, alive as long as the page.
// main returns at once; the browser then delivers the events.

#include "web/WebShell.h"

#ifdef STERN_WEB_TEST_HOOKS
#include <emscripten/bind.h>
#include <emscripten/heap.h>
#include <malloc.h>

#include <string>

namespace {

stern::web::WebShell* testedShell = nullptr;

// Widens a slider's range, so that the browser tests can reach a failing
// check; built only into the test page.
bool WidenSlider(const std::string& name, int min, int max) {
    const std::optional<stern::ControlId> id = stern::FindControl(name);
    if (!id || testedShell == nullptr || testedShell->Slider(*id) == nullptr) return false;
    testedShell->Slider(*id)->SetRange({min, max, stern::Design(*id).Range.Start});
    return true;
}

// The module's memory, for the storm: its size and the bytes in use.
emscripten::val Memory() {
    emscripten::val memory = emscripten::val::object();
    memory.set("size", static_cast<double>(emscripten_get_heap_size()));
    memory.set("used", static_cast<double>(mallinfo().uordblks));
    return memory;
}

}  // namespace

EMSCRIPTEN_BINDINGS(stern_test_hooks) {
    emscripten::function("sternTestWidenSlider", &WidenSlider);
    emscripten::function("sternTestMemory", &Memory);
}
#endif

int main() {
    static stern::web::WebShell shell;
#ifdef STERN_WEB_TEST_HOOKS
    testedShell = &shell;
#endif
    shell.Start();
#ifdef STERN_WEB_TEST_HOOKS
    // A start that throws once the page is built; the page must not stay
    // half alive.
    const emscripten::val fault = emscripten::val::global("window")["sternTestStartFault"];
    if (fault.isString() && fault.as<std::string>() == "start") {
        emscripten::val::global("sternTestNoSuchFunction")();
    }
#endif
    return 0;
}
