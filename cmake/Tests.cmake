find_package(GTest REQUIRED)
include(GoogleTest)

# A test program from the folders that follow. CTest runs each case in a process of its own.
function(grove_tests target)
    grove_program(${target} ${ARGN})
    grove_precompile(${target} <gtest/gtest.h>)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE GROVE_TEST_ASSETS="${CMAKE_BINARY_DIR}/test-assets")
    add_dependencies(${target} test-content)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600)
endfunction()

grove_tests(engine-tests tests/engine)
target_link_libraries(engine-tests PRIVATE engine)

grove_tests(platform-tests tests/platform tests/leaderboard)
target_link_libraries(platform-tests PRIVATE platform leaderboard-server)

grove_tests(pack-tests tests/pack)
target_link_libraries(pack-tests PRIVATE pack-steps)
