#pragma once
// The four pictures and the icon that are built into the program.

#include <QImage>
#include <QString>

#include "form/Catalogue.h"

namespace stern {

// InfoSharp and TipSharp are the info page and the tip drawn at twice the
// resolution, for screens of more than one device pixel per layout pixel.
enum class BuiltInPicture { Blank, ObservedOrbit, Info, Tip, InfoSharp, TipSharp, Icon };

// The file name of a picture, e.g. "BlankPicture.png".
const char* BuiltInPictureFile(BuiltInPicture which);
// Whether the picture holds text, and so is drawn once per language.
bool HasText(BuiltInPicture which);
// The resource path of a picture, e.g. ":/assets/BlankPicture.png"; one
// with text in the language of `texts`, ":/assets/en/InfoPicture.png".
QString BuiltInPicturePath(BuiltInPicture which, const Catalogue& texts = SourceCatalogue());

// The picture in Format_RGB32, whose pixels are 0xFFRRGGBB like the scene's
// raster, so its bits can be drawn into the scene without conversion.
QImage LoadBuiltInPicture(BuiltInPicture which, const Catalogue& texts = SourceCatalogue());

}  // namespace stern
