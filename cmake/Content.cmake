set(GROVE_PACK_CACHE ${CMAKE_BINARY_DIR}/pack-cache CACHE PATH "Where pack keeps slow results; builds may share it")

# The steps link every layer of the game, so that content is checked by the code that will load it.
file(GLOB_RECURSE pack_sources CONFIGURE_DEPENDS tools/pack/*.cpp)
list(FILTER pack_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(pack-steps OBJECT ${pack_sources})
grove_precompile(pack-steps <filesystem> <sstream>)
target_include_directories(pack-steps PUBLIC src tools)
get_property(layers GLOBAL PROPERTY GROVE_LAYERS)
target_link_libraries(pack-steps PUBLIC ${layers} PkgConfig::Svg PkgConfig::Sdl Threads::Threads)

grove_program(pack)
target_sources(pack PRIVATE tools/pack/main.cpp)
target_link_libraries(pack PRIVATE pack-steps)

# These run at every build: pack itself knows best what has changed.
set(pack_content pack ${PROJECT_SOURCE_DIR}/content --cache ${GROVE_PACK_CACHE})
add_custom_target(content ALL COMMAND ${pack_content} assets COMMENT "Packing content")
if(BUILD_TESTING)
    add_custom_target(test-content ALL
        COMMAND ${pack_content} test-assets --overlay ${PROJECT_SOURCE_DIR}/tests/content
        COMMENT "Packing test content")
    add_dependencies(test-content content)
endif()
