find_package(GTest REQUIRED)
include(GoogleTest)

# A test program from the folders that follow. CTest runs each case in a process of its own.
function(grove_tests target)
    grove_program(${target} ${ARGN})
    grove_precompile(${target} <gtest/gtest.h>)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    add_dependencies(${target} test-content)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600)
endfunction()

grove_tests(engine-tests tests/engine)
target_link_libraries(engine-tests PRIVATE engine)

grove_tests(platform-tests tests/platform tests/leaderboard)
target_link_libraries(platform-tests PRIVATE platform leaderboard-server)
add_dependencies(platform-tests leaderboard)

grove_tests(pack-tests tests/pack)
target_link_libraries(pack-tests PRIVATE pack-steps)
set_property(SOURCE tests/pack/level_map_test.cpp
    PROPERTY COMPILE_DEFINITIONS DAMAGED_MAPS="${PROJECT_SOURCE_DIR}/tests/pack/damaged-maps")

grove_tests(game-tests tests/game)
target_link_libraries(game-tests PRIVATE playtest-commands)
add_dependencies(game-tests topple-grove leaderboard pack playtest)
set_property(SOURCE tests/game/shipped_content_test.cpp
    PROPERTY COMPILE_DEFINITIONS SOURCE_DIR="${PROJECT_SOURCE_DIR}" PACK_CACHE="${GROVE_PACK_CACHE}")
set_property(SOURCE tests/game/level/hud_clearance_test.cpp tests/game/objects/hint_bubble_test.cpp
    PROPERTY COMPILE_DEFINITIONS SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Each script under tests/play is a test, at every rate of its "# hz:" line. One with a "# long" line is left out
# under the sanitizers.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play)
foreach(script IN LISTS scripts)
    set(path ${PROJECT_SOURCE_DIR}/tests/${script})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(STRINGS ${path} rates REGEX "^# hz:")
    file(STRINGS ${path} long REGEX "^# long$")
    string(REGEX MATCHALL "[0-9]+" rates "${rates}")
    if(NOT rates)
        set(rates 60)
    endif()
    foreach(hz IN LISTS rates)
        add_test(NAME ${script}@${hz} COMMAND playtest --assets test-assets --hz ${hz} ${path})
        set_tests_properties(${script}@${hz} PROPERTIES TIMEOUT 900)
        if(long)
            set_tests_properties(${script}@${hz} PROPERTIES LABELS long)
        endif()
    endforeach()
endforeach()

# Every shipped level is proved by its solution. One that has none fails. The monkey is let loose in each, too.
file(GLOB maps CONFIGURE_DEPENDS content/levels/*.tmj)
foreach(map IN LISTS maps)
    get_filename_component(layout ${map} NAME_WE)
    file(CONFIGURE OUTPUT proofs/${layout}.play CONTENT "paint 5\nlevel ${layout}\nprove\n")
    foreach(hz 30 60 120)
        add_test(NAME levels/${layout}@${hz} COMMAND playtest --hz ${hz} proofs/${layout}.play)
    endforeach()
    file(CONFIGURE OUTPUT monkey/${layout}.play CONTENT "paint 2\nlevel ${layout}\nmonkey 30\nvideo none\ngo level\n")
    add_test(NAME monkey/${layout} COMMAND playtest --hz 30 monkey/${layout}.play)

    # Those in which the heroes are walked about must also stand up to careless play. The tutorial cannot be lost.
    if(layout MATCHES "^level-" AND NOT layout MATCHES "-(00|fly)$")
        foreach(trial rush stumble)
            configure_file(tests/levels/${trial}.play.in proofs/${layout}-${trial}.play @ONLY)
            add_test(NAME levels/${layout}/${trial} COMMAND playtest --hz 30 proofs/${layout}-${trial}.play)
        endforeach()
    endif()
endforeach()

add_test(NAME scripts/install-packages COMMAND sh ${PROJECT_SOURCE_DIR}/tests/scripts/install-packages.sh)

find_package(X11 REQUIRED)
add_executable(close-window tests/desktop/close_window.cpp)
target_link_libraries(close-window PRIVATE X11::X11)
add_executable(grab-window tests/desktop/grab_window.cpp)
target_link_libraries(grab-window PRIVATE X11::X11 PkgConfig::Sdl)
add_test(NAME desktop/real-game
    COMMAND xvfb-run --auto-servernum -s "-screen 0 1280x720x24" ${PROJECT_SOURCE_DIR}/tests/desktop/real-game.sh)
set_tests_properties(desktop/real-game PROPERTIES TIMEOUT 600 RUN_SERIAL ON LABELS long)
