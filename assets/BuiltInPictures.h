#pragma once
// The four pictures and the icon that are built into the program.

#include <QImage>

namespace stern {

// InfoSharp and TipSharp are the info page and the tip drawn at twice the
// resolution, for screens of more than one device pixel per layout pixel.
enum class BuiltInPicture { Blank, ObservedOrbit, Info, Tip, InfoSharp, TipSharp, Icon };

// The resource path of a picture, e.g. ":/assets/BlankPicture.png".
const char* BuiltInPicturePath(BuiltInPicture which);

// The picture in Format_RGB32, whose pixels are 0xFFRRGGBB like the scene's
// raster, so its bits can be drawn into the scene without conversion.
QImage LoadBuiltInPicture(BuiltInPicture which);

}  // namespace stern
