#pragma once
// The application icon, drawn afresh for every size a desktop asks for.

#include <QImage>
#include <array>

namespace stern {

// The sizes of the icon set, in pixels: the hicolor theme's usual sizes.
inline constexpr std::array<int, 8> AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The sizes a web app's home screen asks for: iOS's 180, and the 192 and 512
// that browsers require of an installable app's manifest.
inline constexpr std::array<int, 3> WebAppIconSizes{180, 192, 512};

// A maskable icon may be cut to any shape inside the circle of 80 % of its
// width, so the design is drawn at this fraction of `size` in its middle,
// on the design's black, which fills the whole square.
inline constexpr int MaskableDesignEighths = 5;

// The icon at `size` pixels (one of AppIconSizes). Up to 32 pixels it is
// pixel lettering in the 16 colours of the classic Windows palette
// (Format_Indexed8 with a 16-entry colour table); from 48 pixels on, the
// same letters are drawn as smooth strokes (Format_RGB32).
QImage MakeAppIcon(int size);

// The maskable icon of `size` pixels: the smooth design at
// MaskableDesignEighths / 8 of it, centred. The design's size must be a
// whole number of units of the 32-pixel layout (512 gives 320, 10 a unit).
QImage MakeMaskableAppIcon(int size);

}  // namespace stern
