# The translation catalogues: every po/*.po is one language besides German,
# the source. The texts marked N_("...") in STERN_TEXT_SOURCES must be
# exactly those of po/stern-s2.pot and each catalogue; the build stops
# otherwise (tools/update-po brings the files up to date).
find_program(STERN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT STERN_PYTHON3)
    find_program(STERN_PYTHON3 python3)
endif()
if(NOT STERN_PYTHON3)
    message(FATAL_ERROR "python3 is missing: it builds the translation tables (sudo apt-get install python3)")
endif()
set(STERN_CATALOGUE_TOOL ${PROJECT_SOURCE_DIR}/tools/catalogue/catalogue.py)
set(STERN_POT ${PROJECT_SOURCE_DIR}/po/stern-s2.pot)
file(GLOB STERN_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
list(SORT STERN_PO_FILES)
set(STERN_LANGUAGES "")
foreach(po ${STERN_PO_FILES})
    get_filename_component(language ${po} NAME_WE)
    list(APPEND STERN_LANGUAGES ${language})
endforeach()
# Every file that may hold a marked text; the desktop's and the page's own
# files are listed even in the build that does not compile them, so both
# builds check the same set.
file(GLOB_RECURSE STERN_TEXT_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/orbit/*.h ${PROJECT_SOURCE_DIR}/orbit/*.cpp
    ${PROJECT_SOURCE_DIR}/readout/*.h ${PROJECT_SOURCE_DIR}/readout/*.cpp
    ${PROJECT_SOURCE_DIR}/form/*.h ${PROJECT_SOURCE_DIR}/form/*.cpp
    ${PROJECT_SOURCE_DIR}/desktop/*.h ${PROJECT_SOURCE_DIR}/desktop/*.cpp
    ${PROJECT_SOURCE_DIR}/desktop/freedesktop/*.in
    ${PROJECT_SOURCE_DIR}/web/*.h ${PROJECT_SOURCE_DIR}/web/*.cpp ${PROJECT_SOURCE_DIR}/web/*.html
    ${PROJECT_SOURCE_DIR}/packaging/*.in)
list(SORT STERN_TEXT_SOURCES)

# The check runs before each step that reads the catalogues; it takes a
# moment. A command's output that did not change keeps its time, so nothing
# after it is rebuilt.
set(STERN_CATALOGUE_CHECK ${STERN_PYTHON3} ${STERN_CATALOGUE_TOOL} check ${STERN_POT} ${STERN_PO_FILES}
    -- ${STERN_TEXT_SOURCES})
set(STERN_CATALOGUE_INPUTS ${STERN_CATALOGUE_TOOL} ${STERN_POT} ${STERN_PO_FILES} ${STERN_TEXT_SOURCES})

# stern_catalogue_table(OUTPUT): the C++ table of every catalogue.
function(stern_catalogue_table output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${STERN_CATALOGUE_CHECK}
        COMMAND ${STERN_PYTHON3} ${STERN_CATALOGUE_TOOL} cpp ${output} ${STERN_PO_FILES}
        DEPENDS ${STERN_CATALOGUE_INPUTS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking po/ and writing the catalogue table"
        VERBATIM)
endfunction()

# stern_fill_texts(TEMPLATE OUTPUT KIND): TEMPLATE with its marked texts
# filled in for every language (KIND desktop, xml, html) or for one (KIND
# a language tag).
function(stern_fill_texts template output kind)
    add_custom_command(OUTPUT ${output}
        COMMAND ${STERN_CATALOGUE_CHECK}
        COMMAND ${STERN_PYTHON3} ${STERN_CATALOGUE_TOOL} fill ${kind} ${template} ${output} ${STERN_PO_FILES}
        DEPENDS ${STERN_CATALOGUE_INPUTS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Filling in the texts of ${output}"
        VERBATIM)
endfunction()
