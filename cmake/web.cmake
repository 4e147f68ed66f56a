# The browser build's setup, included by the top CMakeLists.txt under emcmake (scripts/web.sh).
# SDL2, SDL2_ttf, SDL2_image and freetype come from LINKHOME_WEB_DEPS (built from Debian's source
# packages); JSON and fmt are header-only from the host's packages; art and sounds are generated on
# the host and packed with the shipped data into the page's data file.
set(LINKHOME_WEB_DEPS "" CACHE PATH "Prefix of the web build's SDL2, SDL2_ttf, SDL2_image and freetype")
set(LINKHOME_WEB_ASSETS "" CACHE PATH "The host build's generated folder (sprites, Music/Sound)")
if(NOT EXISTS "${LINKHOME_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "LINKHOME_WEB_DEPS must point at the libraries scripts/web.sh builds")
endif()
if(NOT EXISTS "${LINKHOME_WEB_ASSETS}/sprites/manifest.json")
  message(FATAL_ERROR "LINKHOME_WEB_ASSETS must point at the host build's generated art")
endif()
foreach(off LINKHOME_TESTS LINKHOME_BENCH LINKHOME_FUZZ LINKHOME_SANITIZE LINKHOME_TSAN)
  set(${off} OFF CACHE BOOL "" FORCE)
endforeach()
set(LINKHOME_SDL ON CACHE BOOL "" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")  # -O3 makes the wasm larger for no gain seen

# Paths inside the page's file system, where the data file puts them.
set(LINKHOME_DATA_DIR "/data")
set(LINKHOME_GEN_DIR "/generated")
set(LINKHOME_WEB_DATA_SOURCE "${CMAKE_SOURCE_DIR}/data")

# The toolchain's library lacks <coroutine>, std::bit_cast and floating-point charconv.
set(compat "${CMAKE_SOURCE_DIR}/cmake/web-compat")
include_directories(BEFORE SYSTEM "${compat}")
# The compiler finds the coroutine types through the experimental ones and says so at every use.
add_compile_options("SHELL:-include ${compat}/linkhome_web_compat.h" -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Only the two header folders, so none of the host's other headers can reach the web build.
set(web_include "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_include}")
foreach(folder nlohmann fmt)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: install nlohmann-json3-dev and libfmt-dev")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${web_include}/${folder}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_include}")
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${web_include}")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE "${LINKHOME_WEB_DEPS}/include/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${LINKHOME_WEB_DEPS}/lib/libSDL2_ttf.a"
  "${LINKHOME_WEB_DEPS}/lib/libSDL2_image.a"
  "${LINKHOME_WEB_DEPS}/lib/libfreetype.a"
  "${LINKHOME_WEB_DEPS}/lib/libSDL2.a")
