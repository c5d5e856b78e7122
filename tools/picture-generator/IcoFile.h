#pragma once
// A Windows icon file holding several sizes of one icon.

#include <QImage>
#include <QString>
#include <span>

namespace stern {

// Writes `images` as the entries of one .ico, in the given order. Each entry
// is stored the way every Windows since 95 reads it best:
//   - Format_Indexed8 with at most 16 colours: a 4-bit BMP with its palette;
//   - 256 pixels: a PNG stream, as Windows Vista and later expect at that size;
//   - any other opaque image below 256: a 32-bit BMP.
// Every entry gets an all-opaque mask. Returns false if an image does not
// qualify (larger than 256, not square) or the file cannot be written.
bool WriteIco(std::span<const QImage> images, const QString& path);

}  // namespace stern
