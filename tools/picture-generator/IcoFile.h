#pragma once
// A Windows icon file holding one 4-bit (16-colour) image.

#include <QImage>
#include <QString>

namespace stern {

// Writes `image` (Format_Indexed8 with at most 16 colours, all opaque) as an
// .ico with one 4-bit BMP entry and an all-opaque mask. Returns false if the
// image does not qualify or the file cannot be written.
bool WriteIco16(const QImage& image, const QString& path);

}  // namespace stern
