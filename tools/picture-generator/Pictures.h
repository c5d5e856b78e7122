#pragma once
// The pictures the generator writes, each drawn into a fresh image.

#include <QImage>
#include <span>

#include "form/Catalogue.h"
#include "readout/Astrometry.h"

namespace stern {

// 800 x 594, every pixel white.
QImage MakeBlankPicture();
// 800 x 570: the model orbit at the solution, the measurements and the black hole.
QImage MakeObservedOrbitPicture(std::span<const AstrometricPoint> points);
// 920 x 650 layout pixels: the task in words on the left, the measured orbit
// plotted on the right. `scale` device pixels per layout pixel: 2 draws the
// same page at twice the resolution (1840 x 1300) for high-density screens.
// The words in the language of `texts`.
QImage MakeInfoPicture(std::span<const AstrometricPoint> points, int scale, const Catalogue& texts);
// 159 x 174 layout pixels: the solution values as the value boxes show them;
// at `scale` 2, 318 x 348 pixels. The words in the language of `texts`.
QImage MakeTipPicture(int scale, const Catalogue& texts);

// 920 x 650 layout pixels, as the info page: the time view's help in words
// on the left, on the right the measured orbit with the lines to the model's
// dated positions and a mark a year at the tip's values.
QImage MakeTimeHelpPicture(std::span<const AstrometricPoint> points, int scale,
                           const Catalogue& texts);
// TimeTipWidth x TimeTipHeight layout pixels: P, T and R0 at the time view's
// tip, to a tenth.
inline constexpr int TimeTipWidth = 159, TimeTipHeight = 174;
QImage MakeTimeTipPicture(int scale, const Catalogue& texts);

}  // namespace stern
