#pragma once
// Showing and hiding a panel that covers other controls (CoverRule), the
// same steps for every panel of both views.

#include "form/Form1Access.h"
#include "form/FormShell.h"

namespace stern {

// Shows or hides the rule's panel, disables what it covers while it is
// shown, and moves the focus as the rule says.
void ApplyCover(FormShell& shell, const CoverRule& rule, bool shown);

}  // namespace stern
