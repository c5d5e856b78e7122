#include "ui/DesignedControls.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace stern {

QColor Grey(int level) { return QColor(level, level, level); }

QFont DesignedFont(const FontDesign& design) {
    QFont font(design.Face == Typeface::Serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(design.Face == Typeface::Serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(design.PixelSize);
    font.setBold(design.Bold);
    font.setItalic(design.Italic);
    font.setUnderline(design.Underline);
    return font;
}

void SetDesignedFont(QWidget* control, const FontDesign& design) { control->setFont(DesignedFont(design)); }

void SetDesignedFont(QWidget* control, const FontDesign& design, QColor textColour) {
    SetDesignedFont(control, design);
    // Labels and check boxes draw their captions with WindowText, buttons
    // with ButtonText, value boxes with Text. Text stays the style's on the
    // panels: the check boxes draw their tick with it on white.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, textColour);
    palette.setColor(QPalette::ButtonText, textColour);
    if (qobject_cast<QLineEdit*>(control) != nullptr) palette.setColor(QPalette::Text, textColour);
    control->setPalette(palette);
}

void SetBackground(QWidget* control, QColor colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

namespace {

template <class Control>
Control* Place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

}  // namespace

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry, QColor colour) {
    auto* panel = Place(new QFrame(parent), name, geometry);
    // The raised one-pixel bevel of a panel.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetBackground(panel, colour);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* label = Place(new QLabel(text, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);  // keeps the runs of blanks
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    return label;
}

QFont FitFontToWidth(QFont font, const QStringList& lines, int width) {
    font.setStretch(QFont::Unstretched);
    const auto widest = [&](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        qreal result = 0.0;
        for (const QString& line : lines) result = std::max(result, metrics.horizontalAdvance(line));
        return result;
    };
    const qreal natural = widest(font);
    if (natural <= 0.0) return font;
    // Within these bounds the letters keep their shape.
    constexpr int Narrowest = 60, Widest = 125;
    int stretch = std::clamp(static_cast<int>(std::floor(100.0 * width / natural)), Narrowest, Widest);
    // Glyph advances are rounded after stretching, so the estimate may still
    // be a little too wide.
    for (;;) {
        font.setStretch(stretch);
        if (stretch <= Narrowest || widest(font) <= width) break;
        --stretch;
    }
    if (stretch == 100) font.setStretch(QFont::Unstretched);
    return font;
}

void FitLabelText(QLabel* label) {
    label->setFont(FitFontToWidth(label->font(), label->text().split(QLatin1Char('\n')), label->width()));
}

void FitValueBoxText(QLineEdit* box, const QStringList& widestTexts) {
    // The frame and the inner margin of the box take two pixels each side.
    constexpr int Margins = 2 * (2 + 2);
    box->setFont(FitFontToWidth(box->font(), widestTexts, box->width() - Margins));
}

QScrollBar* MakeSlider(QWidget* parent, const char* name, QRect geometry, SliderRange range) {
    auto* slider = Place(new QScrollBar(Qt::Horizontal, parent), name, geometry);
    slider->setRange(range.Min, range.Max);
    slider->setValue(range.Start);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    // A scroll bar's keys scroll a view (Page Up goes back); a slider's keys
    // move towards larger values (Right, Up, Page Up).
    slider->setInvertedControls(false);
    // Scroll bars take no focus by default; these sliders are controls of
    // their own and must be usable from the keyboard.
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

QLineEdit* MakeValueBox(QWidget* parent, const char* name, QRect geometry) {
    auto* box = Place(new QLineEdit(parent), name, geometry);
    box->setReadOnly(true);
    box->setFrame(true);
    box->setTextMargins(0, 0, 0, 0);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    auto* button = Place(new QPushButton(caption, parent), name, geometry);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                        bool checked) {
    auto* box = Place(new QCheckBox(caption, parent), name, geometry);
    box->setChecked(checked);
    return box;
}

}  // namespace stern
