/*
 * Builds a Windows icon file in memory and writes it in one piece. Each image first becomes an
 * IcoEntry holding its finished data: a 4-bit BMP with palette, a 32-bit BMP, or a PNG stream.
 * WriteIco then writes the 6-byte header, one 16-byte directory record per entry with its size,
 * colour count, bit depth, byte length and offset, and after that the entries' data in the same
 * order. Every number goes out little-endian through Put16 and Put32.
 */
#include "IcoFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <vector>

namespace stern {
namespace {

// Low byte first, as every field of the format is little-endian.
void Put16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.append(char((v >> shift) & 0xFF));
}

// An entry's image data and the fields its directory entry repeats.
struct IcoEntry {
    QByteArray Data;
    std::uint16_t ColourCount;  // 16 for the 4-bit image, 0 otherwise
    std::uint16_t BitsPerPixel;
};

// BITMAPINFOHEADER of an icon bitmap: the height counts the colour rows and
// the mask rows.
void PutBitmapHeader(QByteArray& out, std::uint32_t size, std::uint16_t bits,
                     std::uint32_t imageBytes, std::uint32_t coloursUsed) {
    Put32(out, 40);
    Put32(out, size);
    Put32(out, 2 * size);
    Put16(out, 1);  // planes
    Put16(out, bits);
    Put32(out, 0);  // no compression
    // The image size counts the colour rows and the mask together.
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, coloursUsed);
    Put32(out, 0);
}

// The 1-bit mask, rows padded to 4 bytes, every pixel opaque.
QByteArray OpaqueMask(std::uint32_t size) {
    // All-zero mask bits mean opaque; a 16-pixel row needs 16 bits, padded to (16 + 31) / 32 * 4 =
    // 4 bytes, so 64 bytes in all.
    return QByteArray(int(((size + 31) / 32) * 4 * size), '\0');
}

IcoEntry FourBitEntry(const QImage& image) {
    const auto size = static_cast<std::uint32_t>(image.width());
    // Rows padded to 4 bytes: at 22 pixels, 88 bits round up to (88 + 31) / 32 * 4 = 12 bytes, one
    // more than the pixels fill.
    const std::uint32_t colourRow = ((size * 4 + 31) / 32) * 4;
    const QByteArray mask = OpaqueMask(size);
    QByteArray bitmap;
    PutBitmapHeader(bitmap, size, 4, colourRow * size + std::uint32_t(mask.size()), 16);
    for (int i = 0; i < 16; ++i) {
        // The table always has 16 entries, matching coloursUsed 16; slots beyond the image's own
        // colours are black.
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
            // At x = 0 the index fills the high nibble of byte 0, at x = 1 its low nibble.
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        bitmap.append(row);
    }
    bitmap.append(mask);
    return {bitmap, 16, 4};
}

IcoEntry TrueColourEntry(const QImage& image) {
    const auto size = static_cast<std::uint32_t>(image.width());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray mask = OpaqueMask(size);
    QByteArray bitmap;
    // Colour rows of 4 bytes a pixel need no padding, so they take exactly 4 * size * size bytes.
    PutBitmapHeader(bitmap, size, 32, 4 * size * size + std::uint32_t(mask.size()), 0);
    // Bottom row first, blue, green, red, alpha.
    for (int y = argb.height() - 1; y >= 0; --y)
        for (int x = 0; x < argb.width(); ++x) Put32(bitmap, argb.pixel(x, y));
    bitmap.append(mask);
    return {bitmap, 0, 32};
}

IcoEntry PngEntry(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return {png, 0, 32};
}

}  // namespace

bool WriteIco(std::span<const QImage> images, const QString& path) {
    std::vector<IcoEntry> entries;
    for (const QImage& image : images) {
        // One unfit image rejects the whole call before anything is written.
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256)
            return false;
        // The indexed check comes first, so a 16-colour image stays 4-bit even at 256 pixels.
        if (image.format() == QImage::Format_Indexed8 && image.colorCount() <= 16)
            entries.push_back(FourBitEntry(image));
        else if (image.width() == 256)
            entries.push_back(PngEntry(image));
        else
            entries.push_back(TrueColourEntry(image));
    }

    QByteArray file;
    Put16(file, 0);  // reserved
    Put16(file, 1);  // icon
    Put16(file, static_cast<std::uint16_t>(entries.size()));
    // The images follow the directory, in its order.
    auto offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int size = images[k].width();
        file.append(char(size == 256 ? 0 : size));  // 0 stands for 256
        file.append(char(size == 256 ? 0 : size));
        file.append(char(entries[k].ColourCount));
        file.append(char(0));
        Put16(file, 1);  // planes
        Put16(file, entries[k].BitsPerPixel);
        Put32(file, static_cast<std::uint32_t>(entries[k].Data.size()));
        Put32(file, offset);
        offset += static_cast<std::uint32_t>(entries[k].Data.size());
    }
    for (const IcoEntry& entry : entries) file.append(entry.Data);

    QFile out(path);
    // False if the file cannot be opened or fewer bytes than the buffer's were written.
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

}  // namespace stern
