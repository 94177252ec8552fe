# Build settings. Packed content is enciphered with the first two, so it only works with a game built alike.
set(GROVE_APPLICATION_ID "com.topplegrove.game" CACHE STRING "The application's identifier")
set(GROVE_ASSET_KEY "5f1c9ab4e27d40368b0ac7d1f3926e58" CACHE STRING "The key of the asset cipher: 32 hexadecimal digits")
set(GROVE_STORE_URL "https://store.example/apps/${GROVE_APPLICATION_ID}" CACHE STRING "The game's page in the store")

string(LENGTH "${GROVE_ASSET_KEY}" digits)
if(NOT digits EQUAL 32 OR NOT GROVE_ASSET_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "GROVE_ASSET_KEY must be 32 hexadecimal digits")
endif()

foreach(setting GROVE_APPLICATION_ID GROVE_ASSET_KEY GROVE_STORE_URL)
    set_property(SOURCE src/platform/settings.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${setting}="${${setting}}")
endforeach()
