#pragma once
// The pictures the generator writes, each drawn into a fresh image.

#include <QImage>
#include <vector>

#include "assets/Astrometry.h"

namespace stern {

// 800 x 594, every pixel white.
QImage MakeBlankPicture();
// 800 x 570: the model orbit at the solution, the measurements and the black hole.
QImage MakeObservedOrbitPicture(const std::vector<AstrometricPoint>& points);
// 920 x 650: the task in words on the left, the measured orbit plotted on the right.
QImage MakeInfoPicture(const std::vector<AstrometricPoint>& points);
// 159 x 174: the solution values as the value boxes show them.
QImage MakeTipPicture();

}  // namespace stern
