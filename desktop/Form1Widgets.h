#pragma once
// The window's widgets by their name in the layout tables, as the Qt class
// that their kind is built as, for the window's tests and benchmarks. A name
// not in the tables, or of another kind, stops the program with a message.

#include <string_view>

#include "form/Form1Layout.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace stern {

class TForm1;
class TImage;
class TPaintBox;

namespace widgets {

QWidget* Widget(const TForm1& form, std::string_view name);
QFrame* Panel(const TForm1& form, std::string_view name);
QLabel* Label(const TForm1& form, std::string_view name);
QScrollBar* Slider(const TForm1& form, std::string_view name);
QLineEdit* ValueBox(const TForm1& form, std::string_view name);
QPushButton* Button(const TForm1& form, std::string_view name);
QCheckBox* CheckBox(const TForm1& form, std::string_view name);
TImage* Picture(const TForm1& form, std::string_view name);
TPaintBox* PaintBox(const TForm1& form);
// A drawing area of the time view (TimeSky, TimeChart).
TPaintBox* PaintBox(const TForm1& form, std::string_view name);

}  // namespace widgets
}  // namespace stern
