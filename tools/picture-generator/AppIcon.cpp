// The application icon: "Stern" over a large "S2", yellow over a red shadow,
// on black. Up to 32 pixels the letters are hand-set pixel glyphs, so that
// every pixel is one of the 16 colours of the classic Windows palette and the
// lettering stays sharp; each small size has its own cell grid, because
// scaling pixel letters by a fraction smears them. From 48 pixels on, the
// same glyphs are drawn as round-capped strokes through their cell centres,
// antialiased, in proportion to the 32-pixel design.

#include "AppIcon.h"

#include <QPainter>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stern {
namespace {

using Glyph = std::span<const std::string_view>;

// The 5 x 7 glyphs: the large "S2" at every size, "Stern" at 32 pixels and up.
constexpr std::string_view GlyphS[]{".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."};
constexpr std::string_view Glyph2[]{".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
constexpr std::string_view Glypht[]{".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."};
constexpr std::string_view Glyphe[]{".....", ".....", ".###.", "#...#", "#####", "#....", ".###."};
constexpr std::string_view Glyphr[]{".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."};
constexpr std::string_view Glyphn[]{".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"};
constexpr std::array<Glyph, 5> WordStern{GlyphS, Glypht, Glyphe, Glyphr, Glyphn};

// The 3 x 5 glyphs of "Stern" at 22 and 24 pixels, where five 5-pixel
// letters do not fit.
constexpr std::string_view SmallS[]{".##", "#..", ".#.", "..#", "##."};
constexpr std::string_view Smallt[]{".#.", "###", ".#.", ".#.", "..#"};
constexpr std::string_view Smalle[]{"...", ".#.", "###", "#..", ".##"};
constexpr std::string_view Smallr[]{"...", "#.#", "##.", "#..", "#.."};
constexpr std::string_view Smalln[]{"...", "##.", "#.#", "#.#", "#.#"};
constexpr std::array<Glyph, 5> SmallWordStern{SmallS, Smallt, Smalle, Smallr, Smalln};

// The 16 colours of the Windows palette, in its order.
constexpr std::array<QRgb, 16> Palette{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
constexpr int Black = 0, Red = 9, Yellow = 11, Aqua = 14;

// One small size: where the word sits (none at 16 pixels, where it cannot be
// read), and the widths of the five columns and heights of the seven rows of
// the large glyphs. Heavier rows and columns keep the strokes of "S2" two
// pixels wide where they carry the shape.
struct PixelLayout {
    int Size;
    const std::array<Glyph, 5>* Word;
    int WordLeft, WordTop, WordPitch;
    std::array<int, 5> Columns;
    std::array<int, 7> Rows;
    int SLeft, TwoLeft, BigTop;
};

// The word's cells are single pixels.
constexpr std::array<int, 5> Ones5{1, 1, 1, 1, 1};
constexpr std::array<int, 7> Ones7{1, 1, 1, 1, 1, 1, 1};

constexpr PixelLayout PixelLayouts[]{
    {16, nullptr, 0, 0, 0, {1, 1, 1, 1, 2}, {2, 1, 2, 1, 2, 1, 2}, 1, 9, 2},
    {22, &SmallWordStern, 1, 2, 4, {2, 1, 1, 1, 2}, {2, 1, 2, 1, 2, 1, 2}, 3, 12, 9},
    {24, &SmallWordStern, 2, 2, 4, {2, 1, 1, 1, 2}, {2, 2, 2, 1, 2, 2, 2}, 3, 13, 9},
    {32, &WordStern, 2, 3, 6, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2, 2}, 4, 17, 14},
};

// Sets the cells of `glyph` whose column and row sizes are given.
void SetGlyph(QImage& image, Glyph glyph, int left, int top, std::span<const int> columns,
              std::span<const int> rows, int colour) {
    int y = top;
    for (std::size_t row = 0; row < glyph.size(); ++row) {
        int x = left;
        for (std::size_t col = 0; col < glyph[row].size(); ++col) {
            if (glyph[row][col] == '#')
                for (int dy = 0; dy < rows[row]; ++dy)
                    for (int dx = 0; dx < columns[col]; ++dx)
                        image.setPixel(x + dx, y + dy, static_cast<uint>(colour));
            x += columns[col];
        }
        y += rows[row];
    }
}

QImage MakePixelIcon(const PixelLayout& layout) {
    QImage icon(layout.Size, layout.Size, QImage::Format_Indexed8);
    icon.setColorCount(16);
    for (int i = 0; i < 16; ++i) icon.setColor(i, Palette[static_cast<std::size_t>(i)]);
    icon.fill(static_cast<uint>(Black));

    if (layout.Word != nullptr)
        for (std::size_t k = 0; k < layout.Word->size(); ++k)
            SetGlyph(icon, (*layout.Word)[k],
                     layout.WordLeft + layout.WordPitch * static_cast<int>(k), layout.WordTop,
                     Ones5, Ones7, Aqua);

    // "S2" yellow over a red shadow one pixel down and right.
    for (int shadow = 1; shadow >= 0; --shadow) {
        const int colour = shadow ? Red : Yellow;
        SetGlyph(icon, GlyphS, layout.SLeft + shadow, layout.BigTop + shadow, layout.Columns,
                 layout.Rows, colour);
        SetGlyph(icon, Glyph2, layout.TwoLeft + shadow, layout.BigTop + shadow, layout.Columns,
                 layout.Rows, colour);
    }
    return icon;
}

// Strokes `glyph` with cells of `cell` pixels from `origin`: a dot on every
// set cell, a line to each set neighbour to the right and below, and a
// diagonal only where no two straight lines already join the two cells.
void StrokeGlyph(QPainter& painter, Glyph glyph, QPointF origin, double cell, QColor colour) {
    const auto set = [&](std::size_t row, std::size_t col) {
        return row < glyph.size() && col < glyph[row].size() && glyph[row][col] == '#';
    };
    const auto centre = [&](std::size_t row, std::size_t col) {
        return origin + QPointF((static_cast<double>(col) + 0.5) * cell,
                                (static_cast<double>(row) + 0.5) * cell);
    };
    painter.setPen(QPen(colour, cell, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (std::size_t row = 0; row < glyph.size(); ++row)
        for (std::size_t col = 0; col < glyph[row].size(); ++col) {
            if (!set(row, col)) continue;
            const QPointF here = centre(row, col);
            painter.drawPoint(here);
            if (set(row, col + 1)) painter.drawLine(here, centre(row, col + 1));
            if (set(row + 1, col)) painter.drawLine(here, centre(row + 1, col));
            if (set(row + 1, col + 1) && !set(row, col + 1) && !set(row + 1, col))
                painter.drawLine(here, centre(row + 1, col + 1));
            if (col > 0 && set(row + 1, col - 1) && !set(row, col - 1) && !set(row + 1, col))
                painter.drawLine(here, centre(row + 1, col - 1));
        }
}

// The 32-pixel layout in units of size / 32: the word's cells are one unit,
// the large glyphs' two, and the shadow lies one unit down and right.
QImage MakeSmoothIcon(int size) {
    QImage icon(size, size, QImage::Format_RGB32);
    icon.fill(QColor::fromRgb(Palette[Black]));
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double unit = size / 32.0;

    for (std::size_t k = 0; k < WordStern.size(); ++k)
        StrokeGlyph(painter, WordStern[k],
                    QPointF((2 + 6 * static_cast<double>(k)) * unit, 3 * unit), unit,
                    QColor::fromRgb(Palette[Aqua]));
    for (int shadow = 1; shadow >= 0; --shadow) {
        const QColor colour = QColor::fromRgb(Palette[shadow ? Red : Yellow]);
        StrokeGlyph(painter, GlyphS, QPointF((4 + shadow) * unit, (14 + shadow) * unit), 2 * unit,
                    colour);
        StrokeGlyph(painter, Glyph2, QPointF((17 + shadow) * unit, (14 + shadow) * unit), 2 * unit,
                    colour);
    }
    return icon;
}

}  // namespace

QImage MakeAppIcon(int size) {
    for (const PixelLayout& layout : PixelLayouts)
        if (layout.Size == size) return MakePixelIcon(layout);
    if (size > 32) return MakeSmoothIcon(size);
    throw std::invalid_argument("no icon layout for " + std::to_string(size) + " pixels");
}

QImage MakeMaskableAppIcon(int size) {
    const int design = size * MaskableDesignEighths / 8;
    const int margin = (size - design) / 2;
    // Whole pixels for the design and its margin, so that its letters are
    // drawn as sharply as at any other size.
    if (size % 8 != 0 || design % 32 != 0 || (size - design) % 2 != 0)
        throw std::invalid_argument("no maskable icon of " + std::to_string(size) + " pixels");
    QImage icon(size, size, QImage::Format_RGB32);
    icon.fill(QColor::fromRgb(Palette[Black]));
    QPainter painter(&icon);
    painter.drawImage(margin, margin, MakeSmoothIcon(design));
    return icon;
}

}  // namespace stern
