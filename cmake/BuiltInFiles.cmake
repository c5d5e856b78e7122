# The pictures and faces built into the program, listed once in
# form/BuiltInFiles.json, which CMake reads as JSON: the C++ code takes the
# rows as a header written from them, the build steps that embed the files
# take the files. A listed file that is missing stops the configure step.
#
# stern_read_built_in_files() sets STERN_PICTURE_FILES (every picture file
# below assets/, sharp copies included), STERN_SHOWN_PICTURES (key=path for
# the pictures shown as they are and their sharp copies, key <Stem> or
# <Stem>@2x) and STERN_FACES (family|bold|italic|path). The pictures shown as
# they are hold words: each language of po/ (STERN_LANGUAGES) has its own in
# assets/<language>/, key <language>/<Stem>. A language whose pictures are
# missing stops the build (not the configure step, so that the picture
# generator can still be built to draw them).
#
# stern_write_built_in_file_rows(FOLDER) writes FOLDER/form/BuiltInFileRows.h.
set(STERN_FACE_DIR /usr/share/fonts/truetype/dejavu)
if(NOT DEFINED STERN_BUILT_IN_FILES)
    set(STERN_BUILT_IN_FILES ${PROJECT_SOURCE_DIR}/form/BuiltInFiles.json)
endif()

# The fields of a row of each table, each with the form of its values: a
# C++ name, a boolean, a family name or a file name.
set(stern_pictures_fields "picture=name" "stem=name" "sceneBackground=boolean" "sharpCopy=boolean")
set(stern_faces_fields "family=family" "bold=boolean" "italic=boolean" "file=file")

# Sets OUT to the rows of TABLE ("pictures" or "faces"), each the values of
# its fields joined by |, booleans as true or false.
function(stern_built_in_rows table out)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${STERN_BUILT_IN_FILES})
    file(READ ${STERN_BUILT_IN_FILES} json)
    set(where "form/BuiltInFiles.json")
    string(JSON count ERROR_VARIABLE error LENGTH "${json}" ${table})
    if(error OR count EQUAL 0)
        message(FATAL_ERROR "${where}: no rows of ${table}: ${error}")
    endif()
    set(forms_name "^[A-Za-z]+$")
    set(forms_family "^[A-Za-z ]+$")
    set(forms_file "^[A-Za-z.-]+$")
    set(rows "")
    math(EXPR last "${count} - 1")
    foreach(k RANGE ${last})
        set(values "")
        foreach(field ${stern_${table}_fields})
            string(REGEX REPLACE "=.*" "" key ${field})
            string(REGEX REPLACE ".*=" "" form ${field})
            string(JSON type ERROR_VARIABLE error TYPE "${json}" ${table} ${k} ${key})
            string(JSON value ERROR_VARIABLE error GET "${json}" ${table} ${k} ${key})
            if(form STREQUAL "boolean")
                set(fits NO)
                if(type STREQUAL "BOOLEAN")
                    set(fits YES)
                endif()
                # CMake gives a JSON boolean as ON or OFF.
                if(value)
                    set(value true)
                else()
                    set(value false)
                endif()
            else()
                set(fits NO)
                if(type STREQUAL "STRING" AND value MATCHES "${forms_${form}}")
                    set(fits YES)
                endif()
            endif()
            if(error OR NOT fits)
                set(detail "")
                if(error)
                    set(detail " (${error})")
                endif()
                message(FATAL_ERROR "${where}: ${table} row ${k}: \"${key}\" is not a ${form}${detail}")
            endif()
            list(APPEND values "${value}")
        endforeach()
        string(REPLACE ";" "|" row "${values}")
        list(APPEND rows "${row}")
    endforeach()
    set(${out} ${rows} PARENT_SCOPE)
endfunction()

function(stern_write_built_in_file_rows folder)
    stern_built_in_rows(pictures pictures)
    stern_built_in_rows(faces faces)
    set(text "// Written from form/BuiltInFiles.json by cmake/BuiltInFiles.cmake; do not edit.
#pragma once

#include <array>

#include \"form/BuiltInFileTypes.h\"

namespace stern {

inline constexpr std::array PictureFiles{
")
    foreach(row ${pictures})
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 picture)
        list(GET row 1 stem)
        list(GET row 2 background)
        list(GET row 3 sharp)
        string(APPEND text "    PictureFile{BuiltInPicture::${picture}, \"${stem}\", ${background}, ${sharp}},\n")
    endforeach()
    string(APPEND text "};

inline constexpr std::array FaceFiles{
")
    foreach(row ${faces})
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 family)
        list(GET row 1 bold)
        list(GET row 2 italic)
        list(GET row 3 file)
        string(APPEND text "    FaceFile{\"${family}\", ${bold}, ${italic}, \"${file}\"},\n")
    endforeach()
    string(APPEND text "};

}  // namespace stern
")
    # Written only when it changes, so that nothing is compiled again for nothing.
    file(CONFIGURE OUTPUT ${folder}/form/BuiltInFileRows.h CONTENT "${text}")
endfunction()

function(stern_read_built_in_files)
    stern_built_in_rows(pictures pictures)
    set(files "")
    set(shown "")
    set(missing "")
    foreach(row ${pictures})
        string(REPLACE "|" ";" row "${row}")
        list(GET row 1 stem)
        list(GET row 2 background)
        list(GET row 3 sharp)
        set(stems ${stem})
        if(sharp)
            list(APPEND stems ${stem}@2x)
        endif()
        foreach(name ${stems})
            set(path ${PROJECT_SOURCE_DIR}/assets/${name}.png)
            if(NOT EXISTS ${path})
                message(FATAL_ERROR "assets/${name}.png is missing: restore it from git, or write it again "
                                    "with the picture generator (build/tools/picture-generator)")
            endif()
            list(APPEND files ${path})
            if(NOT background)
                list(APPEND shown ${name}=${path})
                foreach(language ${STERN_LANGUAGES})
                    set(path ${PROJECT_SOURCE_DIR}/assets/${language}/${name}.png)
                    if(EXISTS ${path})
                        list(APPEND files ${path})
                        list(APPEND shown ${language}/${name}=${path})
                    else()
                        list(APPEND missing assets/${language}/${name}.png)
                    endif()
                endforeach()
            endif()
        endforeach()
    endforeach()
    if(missing AND NOT TARGET stern_language_pictures)
        string(REPLACE ";" " " missing "${missing}")
        add_custom_target(stern_language_pictures ALL
            COMMAND ${CMAKE_COMMAND} -E echo "missing: ${missing}; draw them with the picture generator (see assets/README.md)"
            COMMAND ${CMAKE_COMMAND} -E false
            VERBATIM)
    endif()

    stern_built_in_rows(faces face_rows)
    set(faces "")
    foreach(row ${face_rows})
        string(REPLACE "|" ";" fields "${row}")
        list(GET fields 0 family)
        list(GET fields 1 bold)
        list(GET fields 2 italic)
        list(GET fields 3 file)
        set(path ${STERN_FACE_DIR}/${file})
        if(NOT EXISTS ${path})
            message(FATAL_ERROR "The face ${path} is missing: install the Debian packages "
                                "fonts-dejavu-core and fonts-dejavu-extra (tools/install-dependencies desktop)")
        endif()
        list(APPEND faces "${family}|${bold}|${italic}|${path}")
    endforeach()

    set(STERN_PICTURE_FILES ${files} PARENT_SCOPE)
    set(STERN_SHOWN_PICTURES ${shown} PARENT_SCOPE)
    set(STERN_FACES ${faces} PARENT_SCOPE)
endfunction()
