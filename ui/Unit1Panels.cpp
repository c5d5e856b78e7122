// The layout of Form1, continued: the switch panel with the tip panel inside
// it, and the info panel on top of everything.

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "assets/BuiltInPictures.h"
#include "ui/DesignedControls.h"
#include "ui/PictureControl.h"
#include "ui/Unit1.h"

namespace stern {

// The tip panel is made after the Tipp, Info and Ende buttons, so it stacks above them. It covers
// the panel from row 88 down, over every button but the two check boxes.
void TForm1::CreateSwitchPanel() {
    Panel2 = MakePanel(this, "Panel2", {816, 8, 209, 329}, Grey(85));
    SetDesignedFont(Panel2, FontDesign{13, true}, Qt::white);

    Button3 = MakeButton(Panel2, "Button3", {38, 280, 123, 25}, QStringLiteral("Ende"));
    Button2 = MakeButton(Panel2, "Button2", {38, 240, 123, 25}, QStringLiteral("Info"));
    CheckBox1 = MakeCheckBox(Panel2, "CheckBox1", {38, 24, 145, 17}, QStringLiteral("Modell-Ellipse"), true);
    CheckBox2 = MakeCheckBox(Panel2, "CheckBox2", {38, 56, 145, 17}, QStringLiteral("S2-Ellipse"), false);
    Button9 = MakeButton(Panel2, "Button9", {40, 200, 121, 25}, QStringLiteral("Tipp"));
    CreateTipPanel();
}

void TForm1::CreateTipPanel() {
    Panel6 = MakePanel(Panel2, "Panel6", {0, 88, 209, 249}, Grey(65));
    Image4 = MakeImage(Panel6, "Image4", {27, 16, 159, 174}, LoadBuiltInPicture(BuiltInPicture::Tip));
    Image4->SetSharpPicture(BuiltInPicture::TipSharp);
    Button1 = MakeButton(Panel6, "Button1", {44, 206, 129, 25}, QStringLiteral("Tipp schließen"));
    // Hidden from the start, so the buttons beneath it are visible until the tip panel is shown.
    Panel6->hide();
}

// Made last by CreateLayout and not hidden, so it lies over the whole work area from the start. At
// {8, 8, 1017, 729} it reaches row 737, where the ellipse panel (608 + 129) ends.
void TForm1::CreateInfoPanel() {
    Panel5 = MakePanel(this, "Panel5", {8, 8, 1017, 729}, Grey(85));
    Image3 = MakeImage(Panel5, "Image3", {50, 24, 920, 650}, LoadBuiltInPicture(BuiltInPicture::Info));
    Image3->SetSharpPicture(BuiltInPicture::InfoSharp);
    Button8 = MakeButton(Panel5, "Button8", {432, 684, 161, 33}, QStringLiteral("zum Programm"));
    // Bold, in the style's ordinary text colour.
    SetDesignedFont(Button8, FontDesign{13, true});
}

}  // namespace stern
