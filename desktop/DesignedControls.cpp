/*
 * Builds Form1's Qt widgets from rows of the layout table and fits their fonts to the room the
 * table gives them. MakeControl picks a maker by the row's kind and returns a new child widget in
 * its start state. ApplyDesign then sets what all kinds share: name, place, font, colours and
 * start visibility. Colours reach a widget only through its own palette. FitTextsToWidth,
 * FitFontToWidth and ScaledFont adjust a font's stretch or pixel size for a given screen scale.
 */
#include "desktop/DesignedControls.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "desktop/PictureControl.h"
#include "form/SliderBehaviour.h"
#include "form/TextFit.h"

namespace stern {

QColor ToQColor(Colour colour) { return QColor::fromRgb(colour); }

QFont DesignedFont(const FontDesign& design) {
    const bool serif = design.Role == FontRole::Serif;
    const std::string_view family = FamilyOf(design.Role);
    QFont font(QString::fromLatin1(family.data(), qsizetype(family.size())));
    // With the style hint, Qt's font matching falls back to a face of the same kind when the named
    // family is not installed.
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(design.PixelSize);
    font.setBold(design.Bold);
    font.setItalic(design.Italic);
    font.setUnderline(design.Underline);
    return font;
}

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void SetTextColour(QWidget* control, QColor colour) {
    // Labels and check boxes draw their captions with WindowText, buttons
    // with ButtonText, value boxes with Text. Text stays the style's on the
    // panels: the check boxes draw their tick with it on white.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    // Only line edits draw their text with Text, so only they get the designed colour there.
    if (qobject_cast<QLineEdit*>(control) != nullptr) palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

void SetBackground(QWidget* control, QColor colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    // Without auto-fill, a plain widget or label would not paint its Window colour at all.
    control->setAutoFillBackground(true);
}

QFrame* MakePanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    // The raised one-pixel bevel of a panel.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // keeps the runs of blanks
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    return label;
}

QScrollBar* MakeSlider(QWidget* parent, SliderRange range) {
    auto* slider = new QScrollBar(Qt::Horizontal, parent);
    // The range is set before the value, so a start value outside QScrollBar's default range is
    // not clamped.
    slider->setRange(range.Min, range.Max);
    slider->setValue(range.Start);
    slider->setSingleStep(SliderSmallStep);
    slider->setPageStep(SliderLargeStep);
    // A scroll bar's keys scroll a view (Page Up goes back); a slider's keys
    // move towards larger values (Right, Up, Page Up).
    slider->setInvertedControls(false);
    // Scroll bars take no focus by default; these sliders are controls of
    // their own and must be usable from the keyboard.
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

QLineEdit* MakeValueBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFrame(true);
    box->setTextMargins(0, 0, 0, 0);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    // With auto-default off, a button that gets the focus in a dialog does not become its default
    // button and take Enter.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setChecked(checked);
    return box;
}

TImage* MakeImage(QWidget* parent, const QImage& picture) {
    auto* image = new TImage(parent);
    image->SetPicture(picture);
    return image;
}

}  // namespace

QWidget* MakeControl(const ControlDesign& design, QWidget* parent, const QImage& picture,
                     const Catalogue& texts) {
    // The caption is looked up for every kind but used only by labels, buttons and check boxes.
    const QString caption = FromUtf8(texts(design.Caption));
    switch (design.Kind) {
        case ControlKind::Shape:
            return new QWidget(parent);
        case ControlKind::Panel:
            return MakePanel(parent);
        case ControlKind::Label:
            return MakeLabel(parent, caption);
        case ControlKind::Slider:
            return MakeSlider(parent, design.Range);
        case ControlKind::ValueBox:
            return MakeValueBox(parent);
        case ControlKind::Button:
            return MakeButton(parent, caption);
        case ControlKind::CheckBox:
            return MakeCheckBox(parent, caption, design.Checked);
        case ControlKind::Picture:
            return MakeImage(parent, picture);
        case ControlKind::Form:
        case ControlKind::PaintBox:
            break;
    }
    // The window and the drawing area give nullptr, so the caller must make those itself.
    return nullptr;
}

void ApplyDesign(QWidget* control, const ControlDesign& design) {
    control->setObjectName(FromUtf8(design.Name));
    const Bounds place = design.Place;
    // Place is in layout pixels, relative to the parent.
    control->setGeometry(place.Left, place.Top, place.Width, place.Height);
    if (design.Font) control->setFont(DesignedFont(*design.Font));
    if (design.TextColour) SetTextColour(control, ToQColor(*design.TextColour));
    if (design.Background) SetBackground(control, ToQColor(*design.Background));
    if (!design.VisibleAtStart) control->hide();
}

QFont FitFontToWidth(QFont font, const QStringList& lines, int width, const QString& beforeLetter,
                     int roomBeforeLetter) {
    // The natural width is measured unstretched, so an earlier fit of the same font does not skew
    // the estimate.
    font.setStretch(QFont::Unstretched);
    const auto widest = [&](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        qreal result = 0.0;
        for (const QString& line : lines)
            result = std::max(result, metrics.horizontalAdvance(line));
        return result;
    };
    const auto before = [&](const QFont& candidate) {
        return beforeLetter.isEmpty() ? 0.0
                                      : QFontMetricsF(candidate).horizontalAdvance(beforeLetter);
    };
    const qreal natural = widest(font);
    // With no lines, or only empty ones, there is nothing to fit and the font is returned
    // unstretched.
    if (natural <= 0.0) return font;
    // FitStretchPercent only estimates; the loop checks it by measuring. If 83 percent still
    // measures 101 px against a width of 100, it tries 82, then 81, and stops as soon as both the
    // lines and the words before the letter fit, or at NarrowestStretch.
    int stretch = FitStretchPercent(natural, width, before(font), roomBeforeLetter);
    // Glyph advances are rounded after stretching, so the estimate may still
    // be a little too wide.
    for (;;) {
        font.setStretch(stretch);
        if (stretch <= NarrowestStretch ||
            (widest(font) <= width && before(font) <= roomBeforeLetter)) {
            break;
        }
        --stretch;
    }
    if (stretch == 100) font.setStretch(QFont::Unstretched);
    return font;
}

void FitTextsToWidth(QWidget* control, ControlId id, const QStringList& texts, double scale) {
    const auto scaled = [scale](int room) {
        // At scale 1.0 the room is kept exact; otherwise it is floored, so rounding never adds
        // room. For example, room 57 at scale 1.5 gives 85.5, floored to 85.
        return scale == 1.0 ? room : static_cast<int>(std::floor(room * scale));
    };
    // Only the first text decides which words come before a Greek letter; an empty list looks them
    // up for an empty string.
    const std::string first = texts.isEmpty() ? std::string() : texts.first().toStdString();
    const std::string_view words = WordsBeforeLetter(id, first);
    control->setFont(FitFontToWidth(control->font(), texts, scaled(TextRoom(id)),
                                    QString::fromUtf8(words.data(), qsizetype(words.size())),
                                    scaled(RoomBeforeLetter(id))));
}

QFont ScaledFont(const FontDesign& design, double scale) {
    QFont font = DesignedFont(design);
    if (scale != 1.0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(design.PixelSize * scale))));
    return font;
}

}  // namespace stern
