#pragma once
// Controls at fixed pixel positions with the fonts and colours designed for
// them. Every control is named (objectName) as in the window's layout.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include "orbit/OrbitState.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace stern {

// A grey with equal red, green and blue.
QColor Grey(int level);

enum class Typeface { Sans, Serif };

// A font as designed: height in pixels, weight and shape. The sans and serif
// faces are the DejaVu fonts, which every supported system has and which
// carry the Greek letters.
struct FontDesign {
    int PixelSize = 11;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    Typeface Face = Typeface::Sans;
};
QFont DesignedFont(const FontDesign& design);

// Sets a control's font and its text colour; the children that have no font
// of their own take both.
void SetDesignedFont(QWidget* control, const FontDesign& design, QColor textColour);
// Sets a control's font and keeps the text colour it inherits.
void SetDesignedFont(QWidget* control, const FontDesign& design);
// Fills the control's background with a colour of its own.
void SetBackground(QWidget* control, QColor colour);

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry, QColor colour);
// A label draws its text from the top left, as plain text with its runs of
// blanks kept.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text);
QScrollBar* MakeSlider(QWidget* parent, const char* name, QRect geometry, SliderRange range);
QLineEdit* MakeValueBox(QWidget* parent, const char* name, QRect geometry);
QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                        bool checked);

// The font condensed or widened (within limits) so that the widest of the
// lines just fits `width` pixels.
QFont FitFontToWidth(QFont font, const QStringList& lines, int width);
// Condenses or widens the label's font so that its longest line just fits
// the label's width.
void FitLabelText(QLabel* label);
// Condenses the value box's font so that the widest texts it will show fit.
void FitValueBoxText(QLineEdit* box, const QStringList& widestTexts);

}  // namespace stern
