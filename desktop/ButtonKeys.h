#pragma once
// Enter and Return press a button as Space does, as on the page. Qt's push
// buttons take them only as a dialog's default button.

class QWidget;

namespace stern {

// From now on Enter and Return on `button` (a QAbstractButton) click it;
// the filter is a child of the button.
void PressWithEnter(QWidget* button);

}  // namespace stern
