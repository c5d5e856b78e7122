#pragma once
// The four pictures and the icon that are built into the program.

#include <QImage>

namespace stern {

enum class BuiltInPicture { Blank, ObservedOrbit, Info, Tip, Icon };

// The resource path of a picture, e.g. ":/assets/BlankPicture.png".
const char* BuiltInPicturePath(BuiltInPicture which);

// The picture in Format_RGB32, whose pixels are 0xFFRRGGBB like the scene's
// raster, so its bits can be drawn into the scene without conversion.
QImage LoadBuiltInPicture(BuiltInPicture which);

}  // namespace stern
