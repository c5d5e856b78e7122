// The web edition's start: the page's one shell, alive as long as the page.
// main returns at once; the browser then delivers the events.

#include "web/WebShell.h"

#ifdef STERN_WEB_TEST_HOOKS
#include <emscripten/bind.h>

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

}  // namespace

EMSCRIPTEN_BINDINGS(stern_test_hooks) {
    emscripten::function("sternTestWidenSlider", &WidenSlider);
}
#endif

int main() {
    static stern::web::WebShell shell;
#ifdef STERN_WEB_TEST_HOOKS
    testedShell = &shell;
#endif
    shell.Start();
    return 0;
}
