# Each edition's tests use a program of the other build: the browser tests
# the web build's page, the comparison of scenes the desktop build's scene
# dump. Each build writes a stamp of the sources that program is built from
# (tests/support/source-stamp) once the program is built, and the other
# build's tests refuse it when the sources have changed since
# (tests/support/check-build-current). The lists below are used for both.
set(STERN_WEB_PAGE_SOURCES CMakeLists.txt cmake orbit scene readout form web assets po)
set(STERN_SCENE_DUMP_SOURCES CMakeLists.txt cmake orbit scene readout
    assets/s2-astrometry-gillessen2009.txt tools/scene-dump)

# A target, built at every build after the targets given, that writes
# `stamp` for the sources given.
function(stern_source_stamp target stamp sources)
    add_custom_target(${target} ALL
        COMMAND ${PROJECT_SOURCE_DIR}/tests/support/source-stamp ${stamp} ${PROJECT_SOURCE_DIR} ${sources}
        COMMENT "Writing the stamp of the sources of ${stamp}"
        VERBATIM)
    add_dependencies(${target} ${ARGN})
endfunction()

# The test `name`, which the tests that use the other edition's program
# require (FIXTURES_SETUP `fixture`): it refuses the build in the folder of
# the cache variable `folder_variable` when its `stamp` differs from the
# `sources` now. Without a folder the tests cannot run, and it says so and
# counts as skipped.
function(stern_check_other_build name edition folder_variable stamp rebuild sources fixture)
    set(folder ${${folder_variable}})
    if(NOT folder)
        add_test(NAME ${name}
                 COMMAND sh -c "echo 'SKIPPED: no ${edition} build given (cmake -D${folder_variable}=...)'; exit 77")
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
        return()
    endif()
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/support/check-build-current ${folder}/${stamp}
                     ${PROJECT_SOURCE_DIR} "${rebuild}" ${sources})
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${fixture})
endfunction()
