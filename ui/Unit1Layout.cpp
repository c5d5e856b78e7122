// The layout of Form1: the window, the ellipse panel, the drawing panel and
// the orbital-plane panel. Every position is a fixed pixel value relative to
// the parent; only the backdrop follows the window's size. Controls are
// created in stacking order, bottom first.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "assets/BuiltInPictures.h"
#include "ui/DesignedControls.h"
#include "ui/PaintBox.h"
#include "ui/PictureControl.h"
#include "ui/Unit1.h"

namespace stern {

namespace {

constexpr FontDesign PanelFont{13, true};
constexpr FontDesign ValueBoxFont{13, true};
constexpr FontDesign SmallButtonFont{11, false};
const QColor PanelGrey = Grey(85);

// The widest texts the value boxes show: an angle ("-89,9", "359,9") and the
// semi-major axis in arcseconds (up to six decimals, "0,124608").
const QStringList AngleTexts{QStringLiteral("-88,8"), QStringLiteral("888,8")};
const QStringList ArcsecondTexts{QStringLiteral("0,888888")};

// The labels were laid out to the width of their text in the designed font,
// with gaps of blanks under which the Greek letters sit. The stand-in font is
// condensed or widened to the same widths, so the gaps stay under the
// letters; the value boxes are condensed so their widest values fit.
void FitTexts(std::initializer_list<QLabel*> labels, std::initializer_list<QLineEdit*> angleBoxes,
              std::initializer_list<QLineEdit*> arcsecondBoxes) {
    for (QLabel* label : labels) FitLabelText(label);
    for (QLineEdit* box : angleBoxes) FitValueBoxText(box, AngleTexts);
    for (QLineEdit* box : arcsecondBoxes) FitValueBoxText(box, ArcsecondTexts);
}

}  // namespace

void TForm1::CreateLayout() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Stern S2 "));
    setWindowIcon(QIcon(QString::fromLatin1(BuiltInPicturePath(BuiltInPicture::Icon))));
    // The design position and client size, to which the window returns when
    // it is no longer maximised.
    setGeometry(107, 121, 886, 1032);
    SetBackground(this, QColor(92, 92, 92));
    SetDesignedFont(this, FontDesign{11, false});

    Shape1 = new QWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    SetBackground(Shape1, Grey(82));
    Shape1->setGeometry(rect());

    CreateEllipsePanel();
    CreateSwitchPanel();
    CreateDrawingPanel();
    CreatePlanePanel();
    CreateInfoPanel();
}

void TForm1::CreateEllipsePanel() {
    Panel1 = MakePanel(this, "Panel1", {8, 608, 1017, 129}, PanelGrey);
    SetDesignedFont(Panel1, PanelFont, Qt::white);

    Label1 = MakeLabel(Panel1, "Label1", {432, 16, 100, 16}, QStringLiteral("Exzentrizität  e"));
    Label2 = MakeLabel(Panel1, "Label2", {256, 96, 282, 16},
                       QStringLiteral("Große Halbachse a  (in Bogensekunden)"));
    Label3 = MakeLabel(Panel1, "Label3", {344, 56, 187, 16}, QStringLiteral("Periastronwinkel       (Grad)"));
    Label9 = MakeLabel(Panel1, "Label9", {464, 50, 15, 23}, QStringLiteral("ω"));
    SetDesignedFont(Label9, FontDesign{19, false}, Qt::white);
    Label10 = MakeLabel(Panel1, "Label10", {16, 56, 178, 16}, QStringLiteral("Eigenschaften der Ellipse"));
    SetDesignedFont(Label10, FontDesign{13, true, false, true}, Qt::white);

    ScrollBar1 = MakeSlider(Panel1, "ScrollBar1", {544, 21, 329, 12}, SliderPositions::EccentricityRange);
    Edit1 = MakeValueBox(Panel1, "Edit1", {880, 16, 49, 22});
    SetDesignedFont(Edit1, ValueBoxFont, Qt::black);
    ScrollBar2 = MakeSlider(Panel1, "ScrollBar2", {544, 101, 329, 12}, SliderPositions::SemiMajorAxisRange);
    Edit2 = MakeValueBox(Panel1, "Edit2", {880, 94, 49, 22});
    SetDesignedFont(Edit2, ValueBoxFont, Qt::black);
    ScrollBar3 = MakeSlider(Panel1, "ScrollBar3", {544, 61, 329, 12}, SliderPositions::PeriastronAngleRange);
    Edit3 = MakeValueBox(Panel1, "Edit3", {880, 56, 49, 22});
    // Designed without a colour of its own, which the system answers with
    // black, like the other value boxes.
    SetDesignedFont(Edit3, ValueBoxFont, Qt::black);
    Button4 = MakeButton(Panel1, "Button4", {937, 56, 49, 23}, QStringLiteral("Null"));
    SetDesignedFont(Button4, SmallButtonFont, Qt::white);

    FitTexts({Label1, Label2, Label3, Label10}, {Edit1, Edit3}, {Edit2});
}

void TForm1::CreateDrawingPanel() {
    Panel3 = MakePanel(this, "Panel3", {8, 8, 800, 594}, Qt::white);

    Image2 = MakeImage(Panel3, "Image2", {0, 0, 800, 594}, LoadBuiltInPicture(BuiltInPicture::Blank));
    Image2->hide();

    Image1 = MakeImage(Panel3, "Image1", {0, 0, 800, 594}, LoadBuiltInPicture(BuiltInPicture::ObservedOrbit));
    Image1->hide();

    PaintBox1 = new TPaintBox(Panel3);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, 0, 800, 594);

    // The two pictures stay alive with their controls, so the views remain valid.
    pictures_.Blank = Image2->View();
    pictures_.ObservedOrbit = Image1->View();
}

void TForm1::CreatePlanePanel() {
    Panel4 = MakePanel(this, "Panel4", {816, 344, 209, 257}, PanelGrey);
    SetDesignedFont(Panel4, PanelFont, Qt::white);

    // Wrapped onto two lines, the gap for the Omega on the first.
    Label5 = MakeLabel(Panel4, "Label5", {8, 161, 100, 32}, QStringLiteral("Winkel       zur\nKnotenlinie"));
    Label4 = MakeLabel(Panel4, "Label4", {10, 80, 131, 16}, QStringLiteral("Inklination    (Grad)"));
    Label6 = MakeLabel(Panel4, "Label6", {64, 8, 80, 16}, QStringLiteral("Bahnebene"));
    SetDesignedFont(Label6, FontDesign{13, true, false, true}, Qt::white);
    Label7 = MakeLabel(Panel4, "Label7", {62, 158, 13, 19}, QStringLiteral("Ω"));
    SetDesignedFont(Label7, FontDesign{15, true}, Qt::white);
    Label8 = MakeLabel(Panel4, "Label8", {84, 78, 5, 19}, QStringLiteral("i"));
    SetDesignedFont(Label8, FontDesign{16, true, true, false, Typeface::Serif}, Qt::white);

    ScrollBar5 = MakeSlider(Panel4, "ScrollBar5", {8, 197, 145, 12}, SliderPositions::NodeAngleRange);
    Edit5 = MakeValueBox(Panel4, "Edit5", {160, 192, 41, 22});
    SetDesignedFont(Edit5, ValueBoxFont, Qt::black);
    Button7 = MakeButton(Panel4, "Button7", {160, 176, 41, 15}, QStringLiteral("Null"));
    SetDesignedFont(Button7, SmallButtonFont, Qt::black);
    ScrollBar4 = MakeSlider(Panel4, "ScrollBar4", {8, 101, 145, 12}, SliderPositions::InclinationRange);
    Button5 = MakeButton(Panel4, "Button5", {160, 80, 41, 15}, QStringLiteral("Null"));
    SetDesignedFont(Button5, SmallButtonFont, Qt::white);
    Edit4 = MakeValueBox(Panel4, "Edit4", {160, 96, 41, 22});
    SetDesignedFont(Edit4, ValueBoxFont, Qt::black);

    FitTexts({Label4, Label5, Label6}, {Edit4, Edit5}, {});
}

}  // namespace stern
