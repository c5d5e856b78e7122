// Form1 for keyboard and screen-reader users: accessible names taken from
// the German labels, short descriptions of the pictures, and a tab order that
// follows the rows on screen.

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "assets/InfoText.h"
#include "assets/TipText.h"
#include "ui/PaintBox.h"
#include "ui/PictureControl.h"
#include "ui/Unit1.h"

namespace stern {

namespace {

void Name(QWidget* control, const QString& name, const QString& description = {}) {
    control->setAccessibleName(name);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

void NameSlider(QScrollBar* slider, QLineEdit* valueBox, QPushButton* zero, const QString& label) {
    Name(slider, label);
    Name(valueBox, label + QStringLiteral(", Wert"));
    if (zero != nullptr) Name(zero, label + QStringLiteral(" auf Null"));
}

}  // namespace

void TForm1::DescribeForScreenReaders() {
    // The labels on screen leave gaps for the Greek letters; the names have
    // the letters in place.
    NameSlider(ScrollBar1, Edit1, nullptr, QStringLiteral("Exzentrizität e"));
    NameSlider(ScrollBar2, Edit2, nullptr, QStringLiteral("Große Halbachse a (in Bogensekunden)"));
    NameSlider(ScrollBar3, Edit3, Button4, QStringLiteral("Periastronwinkel ω (Grad)"));
    NameSlider(ScrollBar4, Edit4, Button5, QStringLiteral("Inklination i (Grad)"));
    NameSlider(ScrollBar5, Edit5, Button7, QStringLiteral("Winkel Ω zur Knotenlinie"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             CheckBox1, CheckBox2, Button1, Button2, Button3, Button8, Button9}) {
        Name(button, button->text());
    }
    Name(PaintBox1, QStringLiteral("Zeichenfläche"),
         QStringLiteral("Die Modell-Ellipse mit großer Achse, Mittelpunkt, Schwarzem Loch und "
                        "Bahnebene über dem gewählten Hintergrund"));
    Name(Image1, QStringLiteral("S2-Ellipse"),
         QStringLiteral("Die gemessene scheinbare Bahn des Sterns S2 um das Schwarze Loch"));
    Name(Image2, QStringLiteral("Leeres Bild"), QStringLiteral("Ein weißer Hintergrund"));
    Name(Image3, QStringLiteral("Info"),
         QString::fromUtf8(InfoTitle) + QStringLiteral(". ") + InfoParagraphText());
    Name(Image4, QStringLiteral("Tipp"), TipText());
}

void TForm1::SetTabOrder() {
    // Row by row as on screen: the ellipse panel (e, ω, a), the plane panel
    // (i, Ω), the switches and commands, the tip's and the info page's button.
    const std::initializer_list<QWidget*> order{
        ScrollBar1, Edit1,   ScrollBar3, Edit3,      Button4, ScrollBar2, Edit2,
        ScrollBar4, Edit4,   Button5,    ScrollBar5, Edit5,   Button7,    CheckBox1,
        CheckBox2,  Button9, Button2,    Button3,    Button1, Button8};
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (previous != nullptr) setTabOrder(previous, control);
        previous = control;
    }
}

}  // namespace stern
