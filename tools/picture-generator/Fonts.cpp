/*
 * Registers the two DejaVu Sans files from fixed system paths with Qt's font database and builds
 * fonts of that family by pixel size; PictureFont only names the family, so which files draw it
 * depends on what was registered before.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <stdexcept>

namespace stern {

void LoadPictureFonts() {
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
        // addApplicationFont returns -1 when the file cannot be read or parsed.
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            throw std::runtime_error(std::string("cannot load font ") + file);
    }
}

QFont PictureFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

}  // namespace stern
