// The application icon: "Stern" over a large "S2", in a hand-set 5 x 7 pixel
// font, so that every pixel is one of the 16 colours of the classic Windows
// palette and the lettering stays sharp at 32 x 32.

#include <array>
#include <string_view>

#include "Pictures.h"

namespace stern {
namespace {

using Glyph = std::array<std::string_view, 7>;

constexpr Glyph GlyphS{".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."};
constexpr Glyph Glyph2{".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
constexpr Glyph Glypht{".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."};
constexpr Glyph Glyphe{".....", ".....", ".###.", "#...#", "#####", "#....", ".###."};
constexpr Glyph Glyphr{".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."};
constexpr Glyph Glyphn{".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"};

// The 16 colours of the Windows palette, in its order.
constexpr std::array<QRgb, 16> Palette{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
    0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
    0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
constexpr int Black = 0, Red = 9, Yellow = 11, Aqua = 14;

void SetGlyph(QImage& image, const Glyph& glyph, int left, int top, int scale, int colour) {
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#')
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image.setPixel(left + col * scale + dx, top + row * scale + dy,
                                       static_cast<uint>(colour));
}

}  // namespace

QImage MakeAppIcon() {
    QImage icon(32, 32, QImage::Format_Indexed8);
    icon.setColorCount(16);
    for (int i = 0; i < 16; ++i) icon.setColor(i, Palette[static_cast<std::size_t>(i)]);
    icon.fill(static_cast<uint>(Black));

    // "Stern": five glyphs of 5 pixels with 1-pixel gaps, 29 pixels wide.
    const std::array<const Glyph*, 5> word{&GlyphS, &Glypht, &Glyphe, &Glyphr, &Glyphn};
    for (int k = 0; k < 5; ++k)
        SetGlyph(icon, *word[static_cast<std::size_t>(k)], 2 + 6 * k, 3, 1, Aqua);

    // "S2" at twice the size, yellow over a red shadow one pixel down and right.
    for (int shadow = 1; shadow >= 0; --shadow) {
        const int colour = shadow ? Red : Yellow;
        SetGlyph(icon, GlyphS, 4 + shadow, 14 + shadow, 2, colour);
        SetGlyph(icon, Glyph2, 17 + shadow, 14 + shadow, 2, colour);
    }
    return icon;
}

}  // namespace stern
