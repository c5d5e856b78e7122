/*
 * Maps each built-in picture, and the icon, to its Qt resource path and loads that file converted
 * to RGB32; the loaders only go through the path functions.
 */
#include "assets/BuiltInPictures.h"

namespace stern {

namespace {

// The files are opaque 24-bit pictures; RGB32 gives them the scene's
// 0xFFRRGGBB layout.
QImage InSceneFormat(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QString BuiltInPicturePath(BuiltInPicture which, int resolution) {
    const PictureFile& file = FileOf(which);
    const QString stem = QString::fromLatin1(file.Stem.data(), qsizetype(file.Stem.size()));
    // Only resolution 2 picks the @2x file, and only if the picture has one; any other value, e.g.
    // 3, gives the plain .png.
    const bool sharp = resolution == 2 && file.HasSharpCopy;
    return QStringLiteral(":/assets/") + stem +
           (sharp ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

QString AppIconPath() { return QStringLiteral(":/assets/stern-s2.png"); }

QImage LoadBuiltInPicture(BuiltInPicture which, int resolution) {
    return InSceneFormat(BuiltInPicturePath(which, resolution));
}

QImage LoadAppIcon() { return InSceneFormat(AppIconPath()); }

}  // namespace stern
