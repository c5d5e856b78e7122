/*
 * Applies a CoverRule: the panel's visibility, then the covered controls' enabled state, then the
 * focus.
 */
#include "form/ApplyCover.h"

namespace stern {

void ApplyCover(FormShell& shell, const CoverRule& rule, bool shown) {
    shell.SetVisible(rule.Panel, shown);
    for (const ControlId control : rule.Covered) shell.SetEnabled(control, !shown);
    shell.SetFocus(shown ? rule.FocusWhenShown : rule.FocusWhenHidden);
}

}  // namespace stern
