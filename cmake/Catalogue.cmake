# The translation catalogues: every po/*.po is one language besides German,
# the source. The texts of STERN_TEXT_SOURCES must be exactly those of
# po/stern-s2.pot and each catalogue; the build stops otherwise
# (tools/update-po brings the files up to date). GNU gettext and polib do
# the work (tools/catalogue/catalogue.py).
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueInputs.cmake)
stern_catalogue_inputs(${PROJECT_SOURCE_DIR})
set(STERN_CATALOGUE_TOOL ${PROJECT_SOURCE_DIR}/tools/catalogue/catalogue.py)
execute_process(COMMAND ${STERN_PYTHON3} ${STERN_CATALOGUE_TOOL} tools
    RESULT_VARIABLE missing_tools ERROR_VARIABLE missing_message)
if(missing_tools)
    message(FATAL_ERROR "${missing_message}")
endif()
set(STERN_POT ${PROJECT_SOURCE_DIR}/po/stern-s2.pot)
set(STERN_LANGUAGES "")
foreach(po ${STERN_PO_FILES})
    get_filename_component(language ${po} NAME_WE)
    list(APPEND STERN_LANGUAGES ${language})
endforeach()
list(TRANSFORM STERN_TEXT_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE text_source_files)

# The check runs before each step that reads the catalogues; it takes a
# moment. A command's output that did not change keeps its time, so nothing
# after it is rebuilt. The sources are named relative to the tree, as in
# the template.
set(STERN_CATALOGUE_CHECK ${STERN_PYTHON3} ${STERN_CATALOGUE_TOOL} check ${STERN_POT} ${STERN_PO_FILES}
    -- ${STERN_TEXT_SOURCES})
set(STERN_CATALOGUE_INPUTS ${STERN_CATALOGUE_TOOL} ${STERN_POT} ${STERN_PO_FILES} ${text_source_files})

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

# stern_fill_texts(TEMPLATE OUTPUT KIND): TEMPLATE with its texts filled in
# for every language (KIND desktop, xml, html) or for one (KIND a language
# tag).
function(stern_fill_texts template output kind)
    add_custom_command(OUTPUT ${output}
        COMMAND ${STERN_CATALOGUE_CHECK}
        COMMAND ${STERN_PYTHON3} ${STERN_CATALOGUE_TOOL} fill ${kind} ${template} ${output} ${STERN_PO_FILES}
        DEPENDS ${STERN_CATALOGUE_INPUTS} ${template}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Filling in the texts of ${output}"
        VERBATIM)
endfunction()
