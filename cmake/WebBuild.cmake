# Compiler and linker settings of the web edition (Emscripten).
#
# - A failing range or overflow check is a C++ throw that the handler in
#   progress catches; without -fexceptions Emscripten aborts at the throw.
# - The programs run under node (the tests, the scene dump, the benchmark)
#   carry their .wasm inside the .js (SINGLE_FILE): node 20 takes a
#   separately loaded .wasm for a browser's fetch and fails. The page links
#   its module as a file of its own and holds its bytes (web/CMakeLists.txt).
# - The scene's rasters and the tests' fixtures outgrow the default memory.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)

# A program run under node (the tests, the scene dump, the benchmark):
# main's return value becomes the exit status of node.
function(stern_node_program target)
    target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
endfunction()

# GoogleTest for WebAssembly, built from Debian's sources (package
# googletest) inside this build, without threads, and without our warnings.
function(stern_add_web_googletest)
    set(source /usr/src/googletest)
    if(NOT EXISTS ${source}/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest's sources are missing: install the Debian package googletest")
    endif()
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # GoogleTest's own CMake names them GTest::gtest and GTest::gtest_main too.
    foreach(library gtest gtest_main)
        set_property(TARGET ${library} PROPERTY COMPILE_OPTIONS -w -fexceptions)
    endforeach()
endfunction()

# The tests and tools run under node. emcmake adds a node option for
# WebAssembly threads that node 20 rejects; the program has no threads.
list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(STERN_NODE NAMES node nodejs REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${STERN_NODE})
endif()
