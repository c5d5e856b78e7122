/*
 * Looks up the window's widgets by their layout-table name for tests and benchmarks. FindControl
 * gives the id, Design checks that the kind is the one asked for, and TForm1::Control returns the
 * widget, cast to the class built for that kind.
 */
#include "desktop/Form1Widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "desktop/PaintBox.h"
#include "desktop/PictureControl.h"
#include "desktop/Unit1.h"

namespace stern::widgets {

namespace {

// A missing name or a wrong kind stops the program with qFatal, so the static_cast below only ever
// sees a widget built for the kind asked. The name is copied into a std::string because a
// string_view need not end in a null, which %s requires.
template <class Built>
Built* Find(const TForm1& form, std::string_view name, ControlKind kind) {
    const std::optional<ControlId> id = FindControl(name);
    const std::string shown(name);
    if (!id) qFatal("No control %s in Form1's layout", shown.c_str());
    if (Design(*id).Kind != kind) qFatal("%s is of another kind", shown.c_str());
    return static_cast<Built*>(form.Control(*id));
}

}  // namespace

// Any kind is accepted here, so no cast is needed.
QWidget* Widget(const TForm1& form, std::string_view name) {
    const std::optional<ControlId> id = FindControl(name);
    if (!id) qFatal("No control %s in Form1's layout", std::string(name).c_str());
    return form.Control(*id);
}

QFrame* Panel(const TForm1& form, std::string_view name) {
    return Find<QFrame>(form, name, ControlKind::Panel);
}
QLabel* Label(const TForm1& form, std::string_view name) {
    return Find<QLabel>(form, name, ControlKind::Label);
}
QScrollBar* Slider(const TForm1& form, std::string_view name) {
    return Find<QScrollBar>(form, name, ControlKind::Slider);
}
QLineEdit* ValueBox(const TForm1& form, std::string_view name) {
    return Find<QLineEdit>(form, name, ControlKind::ValueBox);
}
QPushButton* Button(const TForm1& form, std::string_view name) {
    return Find<QPushButton>(form, name, ControlKind::Button);
}
QCheckBox* CheckBox(const TForm1& form, std::string_view name) {
    return Find<QCheckBox>(form, name, ControlKind::CheckBox);
}
TImage* Picture(const TForm1& form, std::string_view name) {
    return Find<TImage>(form, name, ControlKind::Picture);
}
// Without a name, this uses the fixed DrawingAreaId and skips both the name lookup and the kind
// check.
TPaintBox* PaintBox(const TForm1& form) {
    return static_cast<TPaintBox*>(form.Control(DrawingAreaId));
}
TPaintBox* PaintBox(const TForm1& form, std::string_view name) {
    return Find<TPaintBox>(form, name, ControlKind::PaintBox);
}

}  // namespace stern::widgets
