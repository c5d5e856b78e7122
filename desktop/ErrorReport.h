#pragma once
// Error reports in the platform's message box.

#include <QString>

class QWidget;

namespace stern {

// The title of every message box of the program.
QString MessageBoxTitle();

// A modal error box with the critical icon and one OK button.
void ShowErrorMessage(QWidget* parent, const QString& message);

}  // namespace stern
