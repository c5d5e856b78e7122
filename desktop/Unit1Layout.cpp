// Form1 built from the layout table: one widget per row, in the table's
// order, which is also the stacking order; then the names for screen
// readers and the tab order from the shared tables.

#include <map>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "assets/BuiltInPictures.h"
#include "form/Form1Access.h"
#include "desktop/DesignedControls.h"
#include "desktop/PaintBox.h"
#include "desktop/PictureControl.h"
#include "desktop/Unit1.h"

namespace stern {

namespace {

BuiltInPicture ResourceOf(BuiltInImage image) {
    switch (image) {
        case BuiltInImage::Blank:
            return BuiltInPicture::Blank;
        case BuiltInImage::ObservedOrbit:
            return BuiltInPicture::ObservedOrbit;
        case BuiltInImage::Info:
            return BuiltInPicture::Info;
        case BuiltInImage::Tip:
        case BuiltInImage::None:
            break;
    }
    return BuiltInPicture::Tip;
}

// The info page and the tip are also drawn at twice the resolution, for
// screens of more than one device pixel per layout pixel.
std::optional<BuiltInPicture> SharpResourceOf(BuiltInImage image) {
    if (image == BuiltInImage::Info) return BuiltInPicture::InfoSharp;
    if (image == BuiltInImage::Tip) return BuiltInPicture::TipSharp;
    return std::nullopt;
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

BackgroundPictures TForm1::CreateLayout() {
    std::map<BuiltInImage, QImage> pictures;
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlDesign& design = Form1Controls[k];
        const std::optional<ControlId> parent = ParentOf(ControlId{static_cast<std::uint8_t>(k)});
        QWidget* parentWidget = parent ? Control(*parent) : nullptr;
        QWidget* control = nullptr;
        switch (design.Kind) {
            case ControlKind::Form:
                control = this;
                setWindowTitle(FromUtf8(design.Caption));
                setWindowIcon(QIcon(QString::fromLatin1(BuiltInPicturePath(BuiltInPicture::Icon))));
                break;
            case ControlKind::PaintBox:
                control = PaintBox1 = new TPaintBox(parentWidget);
                break;
            case ControlKind::Picture:
                pictures[design.Image] = LoadBuiltInPicture(ResourceOf(design.Image));
                control = MakeControl(design, parentWidget, pictures[design.Image]);
                if (const auto sharp = SharpResourceOf(design.Image)) {
                    static_cast<TImage*>(control)->SetSharpPicture(*sharp);
                }
                break;
            default:
                control = MakeControl(design, parentWidget, {});
                break;
        }
        // For the window: the design position and client size, to which it
        // returns when it is no longer maximised.
        ApplyDesign(control, design);
        controls_[k] = control;
    }
    // The backdrop fills the client area from the start.
    Control(IdOf("Shape1"))->setGeometry(rect());
    for (std::size_t k = 0; k < ControlCount; ++k) {
        QStringList texts;
        for (const std::string_view text : TextsToFit(ControlId{static_cast<std::uint8_t>(k)})) {
            texts << FromUtf8(text);
        }
        if (!texts.isEmpty()) FitTextsToWidth(controls_[k], texts);
    }
    return {Decode(pictures[BuiltInImage::Blank]), Decode(pictures[BuiltInImage::ObservedOrbit])};
}

void TForm1::NameControls() {
    const auto find = [this]<class Widget>(Widget*& member, ControlId id) {
        member = static_cast<Widget*>(Control(id));
    };
    find(Shape1, IdOf("Shape1"));
    find(Panel1, IdOf("Panel1"));
    find(Panel2, IdOf("Panel2"));
    find(Panel3, IdOf("Panel3"));
    find(Panel4, IdOf("Panel4"));
    find(Panel5, IdOf("Panel5"));
    find(Panel6, IdOf("Panel6"));
    find(Label1, IdOf("Label1"));
    find(Label2, IdOf("Label2"));
    find(Label3, IdOf("Label3"));
    find(Label4, IdOf("Label4"));
    find(Label5, IdOf("Label5"));
    find(Label6, IdOf("Label6"));
    find(Label7, IdOf("Label7"));
    find(Label8, IdOf("Label8"));
    find(Label9, IdOf("Label9"));
    find(Label10, IdOf("Label10"));
    find(Label11, IdOf("Label11"));
    find(ScrollBar1, IdOf("ScrollBar1"));
    find(ScrollBar2, IdOf("ScrollBar2"));
    find(ScrollBar3, IdOf("ScrollBar3"));
    find(ScrollBar4, IdOf("ScrollBar4"));
    find(ScrollBar5, IdOf("ScrollBar5"));
    find(Edit1, IdOf("Edit1"));
    find(Edit2, IdOf("Edit2"));
    find(Edit3, IdOf("Edit3"));
    find(Edit4, IdOf("Edit4"));
    find(Edit5, IdOf("Edit5"));
    find(Button1, IdOf("Button1"));
    find(Button2, IdOf("Button2"));
    find(Button3, IdOf("Button3"));
    find(Button4, IdOf("Button4"));
    find(Button5, IdOf("Button5"));
    find(Button7, IdOf("Button7"));
    find(Button8, IdOf("Button8"));
    find(Button9, IdOf("Button9"));
    find(CheckBox1, IdOf("CheckBox1"));
    find(CheckBox2, IdOf("CheckBox2"));
    find(Image1, IdOf("Image1"));
    find(Image2, IdOf("Image2"));
    find(Image3, IdOf("Image3"));
    find(Image4, IdOf("Image4"));
}

void TForm1::DescribeForScreenReaders() {
    for (const AccessibleText& text : AccessibleTexts()) {
        QWidget* control = Control(text.Control);
        // Without a name of its own a label is named by its current text.
        if (!text.Name.empty()) control->setAccessibleName(QString::fromStdString(text.Name));
        if (!text.Description.empty()) control->setAccessibleDescription(QString::fromStdString(text.Description));
        if (text.DescriptionAsTooltip) control->setToolTip(QString::fromStdString(text.Description));
    }
}

void TForm1::SetTabOrder() {
    for (std::size_t k = 1; k < TabOrder.size(); ++k) {
        setTabOrder(Control(TabOrder[k - 1]), Control(TabOrder[k]));
    }
}

}  // namespace stern
