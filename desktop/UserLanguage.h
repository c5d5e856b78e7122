#pragma once
// The language the desktop program speaks.

#include "form/Catalogue.h"

namespace stern {

// The catalogue for the user's interface languages as Qt reads them from
// the system (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), by the shared rule
// of ChooseCatalogue. Asked when a window is built; needs the application
// object.
const Catalogue& UserCatalogue();

}  // namespace stern
