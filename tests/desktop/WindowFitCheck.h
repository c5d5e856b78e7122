#pragma once
// What a fitted window must show: every control inside it, with room for
// its texts, and the layout filling the window's width or height.

#include <QRect>
#include <QString>

class QWidget;

namespace stern {
class TForm1;
}

namespace stern::test {

// The control's place in the window, logical pixels.
QRect InWindow(const QWidget& control, const TForm1& form);

// Every control of the table that shows, outside the window or too small to
// hold its text; empty when none is.
QString Misplaced(const TForm1& form);

// The panels' extent in the window.
QRect LayoutInWindow(const TForm1& form);

}  // namespace stern::test
