#include "IcoFile.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>

namespace stern {
namespace {

void Put16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.append(char((v >> shift) & 0xFF));
}

}  // namespace

bool WriteIco16(const QImage& image, const QString& path) {
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 16 ||
        image.width() > 255 || image.height() > 255)
        return false;
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // BMP rows are padded to 4 bytes: the 4-bit colour rows and the 1-bit mask rows.
    const std::uint32_t colourRow = ((width * 4 + 31) / 32) * 4;
    const std::uint32_t maskRow = ((width + 31) / 32) * 4;

    QByteArray bitmap;
    Put32(bitmap, 40);          // BITMAPINFOHEADER size
    Put32(bitmap, width);
    Put32(bitmap, 2 * height);  // colour rows plus mask rows
    Put16(bitmap, 1);           // planes
    Put16(bitmap, 4);           // bits per pixel
    Put32(bitmap, 0);           // no compression
    Put32(bitmap, (colourRow + maskRow) * height);
    Put32(bitmap, 0);
    Put32(bitmap, 0);
    Put32(bitmap, 16);  // colours used
    Put32(bitmap, 0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
        bitmap.append(char(qBlue(c)));
        bitmap.append(char(qGreen(c)));
        bitmap.append(char(qRed(c)));
        bitmap.append(char(0));
    }
    // Bottom row first, two pixels a byte, the left one in the high nibble.
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(int(colourRow), '\0');
        for (int x = 0; x < image.width(); ++x) {
            const auto index = static_cast<unsigned char>(image.pixelIndex(x, y) & 0x0F);
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        bitmap.append(row);
    }
    bitmap.append(QByteArray(int(maskRow * height), '\0'));  // every pixel opaque

    QByteArray file;
    Put16(file, 0);  // reserved
    Put16(file, 1);  // icon
    Put16(file, 1);  // one image
    file.append(char(width));
    file.append(char(height));
    file.append(char(16));  // colours
    file.append(char(0));
    Put16(file, 1);  // planes
    Put16(file, 4);  // bits per pixel
    Put32(file, static_cast<std::uint32_t>(bitmap.size()));
    Put32(file, 6 + 16);  // the bitmap follows the one directory entry
    file.append(bitmap);

    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

}  // namespace stern
