#include "assets/BuiltInPictures.h"

namespace stern {

const char* BuiltInPicturePath(BuiltInPicture which) {
    switch (which) {
        case BuiltInPicture::Blank: return ":/assets/BlankPicture.png";
        case BuiltInPicture::ObservedOrbit: return ":/assets/ObservedOrbitPicture.png";
        case BuiltInPicture::Info: return ":/assets/InfoPicture.png";
        case BuiltInPicture::Tip: return ":/assets/TipPicture.png";
        case BuiltInPicture::InfoSharp: return ":/assets/InfoPicture@2x.png";
        case BuiltInPicture::TipSharp: return ":/assets/TipPicture@2x.png";
        case BuiltInPicture::Icon: return ":/assets/stern-s2.png";
    }
    return "";
}

QImage LoadBuiltInPicture(BuiltInPicture which) {
    // The files are opaque 24-bit pictures; RGB32 gives them the scene's
    // 0xFFRRGGBB layout.
    return QImage(QString::fromLatin1(BuiltInPicturePath(which)))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace stern
