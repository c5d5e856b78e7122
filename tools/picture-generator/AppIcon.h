#pragma once
// The application icon, drawn afresh for every size a desktop asks for.

#include <QImage>
#include <array>

namespace stern {

// The sizes of the icon set, in pixels: the hicolor theme's usual sizes.
inline constexpr std::array<int, 8> AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon at `size` pixels (one of AppIconSizes). Up to 32 pixels it is
// pixel lettering in the 16 colours of the classic Windows palette
// (Format_Indexed8 with a 16-entry colour table); from 48 pixels on, the
// same letters are drawn as smooth strokes (Format_RGB32).
QImage MakeAppIcon(int size);

}  // namespace stern
