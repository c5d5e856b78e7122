#pragma once
// The pictures and faces built into the program, each listed once: the
// layout table names the pictures, both front-ends take the files and the
// faces from these rows, and the build reads the rows of the two tables
// (cmake/BuiltInFiles.cmake) to embed the files, so each row stays on one
// line in this form.

#include <array>
#include <string_view>

namespace stern {

enum class BuiltInPicture { None, Blank, ObservedOrbit, Info, Tip };

struct PictureFile {
    BuiltInPicture Picture;
    std::string_view Stem;  // assets/<Stem>.png
    // The scene's backgrounds, which the redraw copies from; the others are
    // shown as they are.
    bool SceneBackground;
    // Also drawn at twice the resolution, assets/<Stem>@2x.png, for screens
    // of more than one device pixel per layout pixel.
    bool HasSharpCopy;
};

// clang-format off
inline constexpr std::array PictureFiles{
    PictureFile{BuiltInPicture::Blank, "BlankPicture", true, false},
    PictureFile{BuiltInPicture::ObservedOrbit, "ObservedOrbitPicture", true, false},
    PictureFile{BuiltInPicture::Info, "InfoPicture", false, true},
    PictureFile{BuiltInPicture::Tip, "TipPicture", false, true},
};
// clang-format on

// The row of a picture; BuiltInPicture::None has none and gives Blank's.
constexpr const PictureFile& FileOf(BuiltInPicture picture) {
    for (const PictureFile& file : PictureFiles) {
        if (file.Picture == picture) return file;
    }
    return PictureFiles[0];
}

// The font families of the design, by the part they play. Sans stands for
// "MS Sans Serif", Serif for "Times New Roman"; Symbol stood for the Greek
// letters, which the captions now hold as Unicode and the sans face has.
enum class FontRole { Sans, Symbol, Serif };

// The faces that stand in for them: the DejaVu fonts, which every supported
// system has (fonts-dejavu-core, fonts-dejavu-extra) and which carry the
// Greek letters. The page embeds these files; the desktop finds them by
// family.
struct FaceFile {
    std::string_view Family;
    bool Bold;
    bool Italic;
    std::string_view File;  // in /usr/share/fonts/truetype/dejavu
};

// clang-format off
inline constexpr std::array FaceFiles{
    FaceFile{"DejaVu Sans", false, false, "DejaVuSans.ttf"},
    FaceFile{"DejaVu Sans", true, false, "DejaVuSans-Bold.ttf"},
    FaceFile{"DejaVu Serif", true, true, "DejaVuSerif-BoldItalic.ttf"},
};
// clang-format on

constexpr std::string_view FamilyOf(FontRole role) {
    return role == FontRole::Serif ? FaceFiles[2].Family : FaceFiles[0].Family;
}

}  // namespace stern
