# Puts a deliverable (program or library) into the installation folder, so that
# build/velnora is a complete installation that runs where it stands.
function(velnora_deliverable target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${VELNORA_INSTALL_DIR}
        LIBRARY_OUTPUT_DIRECTORY ${VELNORA_INSTALL_DIR}
        BUILD_RPATH "$ORIGIN"
        INSTALL_RPATH "$ORIGIN")
endfunction()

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
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELNORA_DEMO_DIR=${VELNORA_INSTALL_DIR};VELNORA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
