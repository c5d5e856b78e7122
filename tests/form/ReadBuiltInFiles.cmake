# Reads the rows of a list of built-in files as the configure step does:
#   cmake -DSTERN_BUILT_IN_FILES=FILE.json -P ReadBuiltInFiles.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/BuiltInFiles.cmake)
stern_built_in_rows(pictures pictures)
stern_built_in_rows(faces faces)
