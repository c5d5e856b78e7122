# The pictures and faces that form/BuiltInFiles.h lists, read from its
# rows for the build steps that embed them, so that they are listed once.
# A listed file that is missing stops the configure step.
#
# Sets STERN_PICTURE_FILES (every picture file below assets/, sharp copies
# included), STERN_SHOWN_PICTURES (key=path for the pictures shown as they
# are and their sharp copies, key <Stem> or <Stem>@2x) and STERN_FACES
# (family|bold|italic|path). The pictures shown as they are hold words: each
# language of po/ (STERN_LANGUAGES) has its own in assets/<language>/, key
# <language>/<Stem>. A language whose pictures are missing stops the build
# (not the configure step, so that the picture generator can still be built
# to draw them).
set(STERN_FACE_DIR /usr/share/fonts/truetype/dejavu)

function(stern_read_built_in_files)
    set(header ${PROJECT_SOURCE_DIR}/form/BuiltInFiles.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(STRINGS ${header} rows REGEX "^ *PictureFile{")
    set(files "")
    set(shown "")
    set(missing "")
    foreach(row ${rows})
        if(NOT row MATCHES "PictureFile{BuiltInPicture::[A-Za-z]+, \"([A-Za-z]+)\", (true|false), (true|false)}")
            message(FATAL_ERROR "form/BuiltInFiles.h: a picture row not in the form the build reads: ${row}")
        endif()
        set(stem ${CMAKE_MATCH_1})
        set(background ${CMAKE_MATCH_2})
        set(stems ${stem})
        if(CMAKE_MATCH_3 STREQUAL "true")
            list(APPEND stems ${stem}@2x)
        endif()
        foreach(name ${stems})
            set(path ${PROJECT_SOURCE_DIR}/assets/${name}.png)
            if(NOT EXISTS ${path})
                message(FATAL_ERROR "assets/${name}.png is missing: restore it from git, or write it again "
                                    "with the picture generator (build/tools/picture-generator)")
            endif()
            list(APPEND files ${path})
            if(background STREQUAL "false")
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
    if(NOT files)
        message(FATAL_ERROR "form/BuiltInFiles.h lists no pictures the build can read")
    endif()

    file(STRINGS ${header} rows REGEX "^ *FaceFile{")
    set(faces "")
    foreach(row ${rows})
        if(NOT row MATCHES "FaceFile{\"([A-Za-z ]+)\", (true|false), (true|false), \"([A-Za-z.-]+)\"}")
            message(FATAL_ERROR "form/BuiltInFiles.h: a face row not in the form the build reads: ${row}")
        endif()
        set(path ${STERN_FACE_DIR}/${CMAKE_MATCH_4})
        if(NOT EXISTS ${path})
            message(FATAL_ERROR "The face ${path} is missing: install the Debian packages "
                                "fonts-dejavu-core and fonts-dejavu-extra (tools/install-dependencies desktop)")
        endif()
        list(APPEND faces "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${CMAKE_MATCH_3}|${path}")
    endforeach()

    set(STERN_PICTURE_FILES ${files} PARENT_SCOPE)
    set(STERN_SHOWN_PICTURES ${shown} PARENT_SCOPE)
    set(STERN_FACES ${faces} PARENT_SCOPE)
endfunction()
