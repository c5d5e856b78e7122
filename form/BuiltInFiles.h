#pragma once
// The pictures and faces built into the program, each listed once, in
// form/BuiltInFiles.json: the layout table names the pictures, both
// front-ends take the files and the faces from these rows, and the build
// reads the same rows (cmake/BuiltInFiles.cmake) to embed the files and to
// write them as the tables PictureFiles and FaceFiles of
// form/BuiltInFileRows.h.

#include "form/BuiltInFileRows.h"

namespace stern {

// The row of a picture; BuiltInPicture::None has none and gives Blank's.
constexpr const PictureFile& FileOf(BuiltInPicture picture) {
    for (const PictureFile& file : PictureFiles) {
        if (file.Picture == picture) return file;
    }
    return PictureFiles[0];
}

constexpr std::string_view FamilyOf(FontRole role) {
    return role == FontRole::Serif ? FaceFiles[2].Family : FaceFiles[0].Family;
}

}  // namespace stern
