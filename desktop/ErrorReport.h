#pragma once
// Error reports in the platform's message box.

#include <QString>

#include "form/Catalogue.h"

class QWidget;

namespace stern {

// The title of every message box of the program, in the language of `texts`.
QString MessageBoxTitle(const Catalogue& texts = SourceCatalogue());

// A modal error box with the critical icon and one OK button, its title and
// button in the language of `texts`.
void ShowErrorMessage(QWidget* parent, const QString& message,
                      const Catalogue& texts = SourceCatalogue());

}  // namespace stern
