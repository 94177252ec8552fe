set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(GROVE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Without contraction the same inputs give the same floats at every optimisation level.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely inside the standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()
if(GROVE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    # Forked, mold returns while its output is still open, and running that at once fails.
    add_link_options(-fuse-ld=mold LINKER:--no-fork)
endif()

# Gives `target` every source file under the folders that follow.
function(grove_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The standard headers that nearly every file needs, compiled once for `target`.
function(grove_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory>
        <optional> <span> <string> <unordered_map> <vector> <fmt/format.h> ${ARGN})
endfunction()

# A layer. Components register themselves by name, so programs link the whole archive.
function(grove_library target)
    add_library(${target} STATIC)
    grove_sources(${target} ${ARGN})
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set_property(TARGET ${target} PROPERTY SOURCES ${sources})
    grove_precompile(${target})
    set_property(GLOBAL APPEND PROPERTY GROVE_LAYERS ${target})
endfunction()

function(grove_program target)
    add_executable(${target})
    if(ARGN)
        grove_sources(${target} ${ARGN})
    endif()
    get_property(layers GLOBAL PROPERTY GROVE_LAYERS)
    foreach(layer IN LISTS layers)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
    endforeach()
endfunction()
