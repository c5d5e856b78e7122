#pragma once
// The kinds of rows of form/BuiltInFiles.json, the pictures and faces built
// into the program (form/BuiltInFiles.h).

#include <string_view>

namespace stern {

enum class BuiltInPicture { None, Blank, ObservedOrbit, Info, Tip, TimeHelp, TimeTip };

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

}  // namespace stern
