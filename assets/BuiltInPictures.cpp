#include "assets/BuiltInPictures.h"

namespace stern {

const char* BuiltInPictureFile(BuiltInPicture which) {
    switch (which) {
        case BuiltInPicture::Blank: return "BlankPicture.png";
        case BuiltInPicture::ObservedOrbit: return "ObservedOrbitPicture.png";
        case BuiltInPicture::Info: return "InfoPicture.png";
        case BuiltInPicture::Tip: return "TipPicture.png";
        case BuiltInPicture::InfoSharp: return "InfoPicture@2x.png";
        case BuiltInPicture::TipSharp: return "TipPicture@2x.png";
        case BuiltInPicture::Icon: return "stern-s2.png";
    }
    return "";
}

bool HasText(BuiltInPicture which) {
    return which == BuiltInPicture::Info || which == BuiltInPicture::Tip || which == BuiltInPicture::InfoSharp ||
           which == BuiltInPicture::TipSharp;
}

QString BuiltInPicturePath(BuiltInPicture which, const Catalogue& texts) {
    const std::string folder = HasText(which) ? PictureFolder(texts) : std::string();
    return QStringLiteral(":/assets/") + QString::fromStdString(folder) + QString::fromLatin1(BuiltInPictureFile(which));
}

QImage LoadBuiltInPicture(BuiltInPicture which, const Catalogue& texts) {
    // The files are opaque 24-bit pictures; RGB32 gives them the scene's
    // 0xFFRRGGBB layout.
    return QImage(BuiltInPicturePath(which, texts)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace stern
