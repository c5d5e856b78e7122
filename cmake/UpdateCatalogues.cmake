# Brings po/ up to date with the texts of the sources (tools/update-po):
#   cmake -P cmake/UpdateCatalogues.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueInputs.cmake)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
stern_catalogue_inputs(${root})
execute_process(
    COMMAND ${STERN_PYTHON3} tools/catalogue/catalogue.py update po/stern-s2.pot ${STERN_PO_FILES}
            -- ${STERN_TEXT_SOURCES}
    WORKING_DIRECTORY ${root}
    COMMAND_ERROR_IS_FATAL ANY)
