// Form1 built from the layout table: one widget per row, in the table's
// order, which is also the stacking order; then the names for screen
// readers and the tab order from the shared tables.

#include <QIcon>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "assets/BuiltInPictures.h"
#include "desktop/ButtonKeys.h"
#include "desktop/DesignedControls.h"
#include "desktop/FocusRing.h"
#include "desktop/PaintBox.h"
#include "desktop/PictureControl.h"
#include "desktop/Unit1.h"
#include "form/Form1Access.h"
#include "form/TimeViewAccess.h"

namespace stern {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

void TForm1::BuildControls() {
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        const ControlDesign& design = Design(id);
        const std::optional<ControlId> parent = ParentOf(id);
        QWidget* parentWidget = parent ? Control(*parent) : nullptr;
        QWidget* control = nullptr;
        switch (design.Kind) {
            case ControlKind::Form:
                control = this;
                setWindowTitle(FromUtf8(CaptionOf(id, texts_)));
                setWindowIcon(QIcon(AppIconPath()));
                break;
            case ControlKind::PaintBox:
                control = new TPaintBox(parentWidget);
                break;
            case ControlKind::Picture:
                control = MakeControl(design, parentWidget,
                                      LoadBuiltInPicture(design.Picture, 1, texts_), texts_);
                if (FileOf(design.Picture).HasSharpCopy) {
                    static_cast<TImage*>(control)->SetSharpPicture(design.Picture, texts_);
                }
                break;
            default:
                control = MakeControl(design, parentWidget, {}, texts_);
                break;
        }
        // For the window: the design position and client size, to which it
        // returns when it is no longer maximised.
        ApplyDesign(control, design);
        controls_[k] = control;
    }
    // The backdrop fills the client area from the start.
    Control(IdOf("Shape1"))->setGeometry(rect());
}

void TForm1::FitTexts() { FitTextsAt(1.0); }

void TForm1::FitTextsAt(double scale) {
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        QStringList texts;
        for (const std::string& text :
             TextsToFit(ControlId{static_cast<std::uint8_t>(k)}, texts_)) {
            texts << FromUtf8(text);
        }
        if (!texts.isEmpty())
            FitTextsToWidth(controls_[k], ControlId{static_cast<std::uint8_t>(k)}, texts, scale);
    }
}

BackgroundPictures TForm1::DecodeBackgrounds() {
    // The picture controls that hold them.
    const auto pictureOf = [this](BuiltInPicture which) {
        for (std::size_t k = 0; k < ControlCount; ++k) {
            if (Form1Controls[k].Kind == ControlKind::Picture &&
                Form1Controls[k].Picture == which) {
                return Decode(static_cast<const TImage*>(controls_[k])->Picture());
            }
        }
        return DecodedPicture{};
    };
    return {pictureOf(BuiltInPicture::Blank), pictureOf(BuiltInPicture::ObservedOrbit)};
}

void TForm1::DescribeControls() {
    std::vector<AccessibleText> described = AccessibleTexts(texts_);
    for (AccessibleText& text : TimeViewAccessibleTexts(texts_))
        described.push_back(std::move(text));
    for (const AccessibleText& text : described) {
        QWidget* control = Control(text.Control);
        // Without a name of its own a label is named by its current text.
        if (!text.Name.empty()) control->setAccessibleName(QString::fromStdString(text.Name));
        if (!text.Description.empty())
            control->setAccessibleDescription(QString::fromStdString(text.Description));
    }
    // One chain through both views: Tab passes over whatever is hidden or
    // covered, so it stays within the view that shows.
    std::vector<QWidget*> focusable;
    for (const ControlId id : TabOrder) {
        focusable.push_back(Control(id));
        if (id == TimeViewOpenerTabAfter) focusable.push_back(Control(IdOf("TimeViewButton")));
    }
    for (const ControlId id : TimeViewTabOrder) focusable.push_back(Control(id));
    for (std::size_t k = 1; k < focusable.size(); ++k) setTabOrder(focusable[k - 1], focusable[k]);
    for (const ControlId id : TimeViewTabOrder) {
        if (Design(id).Kind == ControlKind::Button) PressWithEnter(Control(id));
    }
    new FocusRing(*this, focusable);  // owned by the window
}

}  // namespace stern
