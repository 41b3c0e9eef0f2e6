# Puts a deliverable (program or library) into the installation folder, so that
# build/velnora is a complete installation that runs where it stands.
function(velnora_deliverable target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${VELNORA_INSTALL_DIR}
        LIBRARY_OUTPUT_DIRECTORY ${VELNORA_INSTALL_DIR}
        BUILD_RPATH "$ORIGIN"
        INSTALL_RPATH "$ORIGIN")
endfunction()

# The tests' temporary folders: hundreds of installations, databases and settings files a
# run, each written, synced and removed. On the memory file system, where it has room, the
# suite runs several times faster than on a disk; elsewhere they stay in the system's
# temporary folder.
if(VELNORA_TESTS AND NOT DEFINED VELNORA_TEST_TMPDIR)
    set(test_tmpdir "")
    execute_process(COMMAND df -k --output=fstype,avail /dev/shm
                    OUTPUT_VARIABLE shm RESULT_VARIABLE shm_failed ERROR_QUIET)
    if(NOT shm_failed AND shm MATCHES "tmpfs +([0-9]+)" AND CMAKE_MATCH_1 GREATER 2000000)
        set(test_tmpdir /dev/shm)
    endif()
    set(VELNORA_TEST_TMPDIR "${test_tmpdir}" CACHE PATH
        "Where the tests make their temporary folders (empty: the system's temporary folder)")
endif()

# velnora_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [TIMEOUT s])
# One Qt Test executable per area, run headless.
function(velnora_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test TestSupport ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;VELNORA_DEMO_DIR=${VELNORA_INSTALL_DIR};VELNORA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    if(VELNORA_TEST_TMPDIR)
        list(APPEND environment "TMPDIR=${VELNORA_TEST_TMPDIR}")
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${environment}")
endfunction()
