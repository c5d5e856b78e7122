#pragma once
// The visual styles built into the program, found by name.

#include <QString>

#include "form/Catalogue.h"

class QStyle;

namespace stern {

// A new style of that name, or nullptr if the program has none of that name.
QStyle* CreateBuiltInStyle(const QString& name);

// Makes the built-in style of that name the application's style and palette.
// If there is none, shows "Stil '<name>' nicht gefunden" (in the language of
// `texts`) in an error box and, once it is closed, returns false with the
// system look left in place.
bool ActivateStyle(const QString& name, const Catalogue& texts = SourceCatalogue());

}  // namespace stern
