# What the translation catalogues are made from, for the build
# (cmake/Catalogue.cmake) and for tools/update-po alike: the one list of the
# files that may hold a text to translate, the catalogues po/*.po, and the
# python3 that runs tools/catalogue/catalogue.py.
#
# stern_catalogue_inputs(ROOT) sets STERN_PYTHON3, STERN_TEXT_SOURCES (relative
# to ROOT, sorted) and STERN_PO_FILES (sorted). The desktop's and the page's
# own files are listed even in the build that does not compile them, so both
# builds check the same set.
function(stern_catalogue_inputs root)
    # Debian's own python3, which has polib (python3-polib), before any other
    # on the path.
    find_program(STERN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
    if(NOT STERN_PYTHON3)
        find_program(STERN_PYTHON3 python3)
    endif()
    if(NOT STERN_PYTHON3)
        message(FATAL_ERROR "python3 is missing: it builds the translation tables (sudo apt-get install python3)")
    endif()
    set(patterns
        orbit/*.h orbit/*.cpp readout/*.h readout/*.cpp form/*.h form/*.cpp
        desktop/*.h desktop/*.cpp desktop/freedesktop/*.in
        web/*.h web/*.cpp web/*.html packaging/*.in)
    list(TRANSFORM patterns PREPEND ${root}/)
    if(CMAKE_SCRIPT_MODE_FILE)
        file(GLOB_RECURSE sources RELATIVE ${root} ${patterns})
        file(GLOB po_files ${root}/po/*.po)
    else()
        file(GLOB_RECURSE sources RELATIVE ${root} CONFIGURE_DEPENDS ${patterns})
        file(GLOB po_files CONFIGURE_DEPENDS ${root}/po/*.po)
    endif()
    list(SORT sources)
    list(SORT po_files)
    set(STERN_PYTHON3 ${STERN_PYTHON3} PARENT_SCOPE)
    set(STERN_TEXT_SOURCES ${sources} PARENT_SCOPE)
    set(STERN_PO_FILES ${po_files} PARENT_SCOPE)
endfunction()
