#pragma once
// The fonts of the pictures, loaded from their files so that every machine
// with the DejaVu fonts draws the same pixels.

#include <QFont>

namespace stern {

// Registers DejaVu Sans and DejaVu Sans Bold; throws std::runtime_error if a
// font file is missing.
void LoadPictureFonts();

// DejaVu Sans at a size in pixels, hinted as little as possible and with
// grey-scale antialiasing only (no colour fringes in the pictures).
QFont PictureFont(int pixelSize, bool bold = false);

}  // namespace stern
