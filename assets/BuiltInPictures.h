#pragma once
// The pictures form/BuiltInFiles.h lists and the icon, built into the
// program as Qt resources.

#include <QImage>
#include <QString>

#include "form/BuiltInFiles.h"

namespace stern {

// The resource path of a picture's file, e.g. ":/assets/BlankPicture.png";
// at resolution 2, of its copy drawn at twice the resolution (a picture
// without one gives its own).
QString BuiltInPicturePath(BuiltInPicture which, int resolution = 1);
QString AppIconPath();

// The picture in Format_RGB32, whose pixels are 0xFFRRGGBB like the scene's
// raster, so its bits can be drawn into the scene without conversion.
QImage LoadBuiltInPicture(BuiltInPicture which, int resolution = 1);
QImage LoadAppIcon();

}  // namespace stern
