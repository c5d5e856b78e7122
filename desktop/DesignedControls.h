#pragma once
// Qt widgets made from the rows of Form1's layout table, with the fonts and
// colours designed for them. Every control is named (objectName) as in the
// table.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

#include "form/Form1Layout.h"

class QWidget;

namespace stern {

QColor ToQColor(Colour colour);

// The designed font in the face that stands in for its role (FaceFiles).
QFont DesignedFont(const FontDesign& design);

// A new widget for one row of the table (any kind but the window and the
// drawing area), as a child of `parent`, in the row's start state.
// `picture` is the picture of a picture control.
QWidget* MakeControl(const ControlDesign& design, QWidget* parent, const QImage& picture,
                     const Catalogue& texts);

// Applies what every kind shares: name, place, own font, text colour and
// background.
void ApplyDesign(QWidget* control, const ControlDesign& design);

// The font condensed or widened (within limits) so that the widest of the
// lines just fits `width` pixels, and the words before a Greek letter's gap,
// where there is one, fit theirs (form/TextFit.h).
QFont FitFontToWidth(QFont font, const QStringList& lines, int width,
                     const QString& beforeLetter = {}, int roomBeforeLetter = 0);
// Condenses or widens a label's or value box's font so that `texts` fit
// the room its row of the layout table gives them, drawn `scale` logical
// pixels per layout pixel.
void FitTextsToWidth(QWidget* control, ControlId id, const QStringList& texts, double scale = 1.0);

// The designed font at `scale` logical pixels per layout pixel, to the
// nearest whole pixel.
QFont ScaledFont(const FontDesign& design, double scale);

}  // namespace stern
