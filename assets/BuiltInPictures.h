#pragma once
// The pictures form/BuiltInFiles.h lists and the icon, built into the
// program as Qt resources.

#include <QImage>
#include <QString>

#include "form/BuiltInFiles.h"
#include "form/Catalogue.h"

namespace stern {

// The resource path of a picture's file, e.g. ":/assets/BlankPicture.png";
// at resolution 2, of its copy drawn at twice the resolution (a picture
// without one gives its own); a picture shown as it is holds words and is
// the one of the language of `texts`, ":/assets/en/InfoPicture.png".
QString BuiltInPicturePath(BuiltInPicture which, int resolution = 1,
                           const Catalogue& texts = SourceCatalogue());
QString AppIconPath();

// The picture in Format_RGB32, whose pixels are 0xFFRRGGBB like the scene's
// raster, so its bits can be drawn into the scene without conversion.
QImage LoadBuiltInPicture(BuiltInPicture which, int resolution = 1,
                          const Catalogue& texts = SourceCatalogue());
QImage LoadAppIcon();

}  // namespace stern
