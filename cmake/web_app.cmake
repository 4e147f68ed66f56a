# The browser page's program (app/web/), included by app/CMakeLists.txt in the web build. It
# writes linkhome.js, linkhome.wasm and linkhome.data; web/index.html is the page around them.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(linkhome-web ${WEB_SOURCES})
target_link_libraries(linkhome-web PRIVATE game_tools game eng_sdl eng_headless)
set_target_properties(linkhome-web PROPERTIES OUTPUT_NAME linkhome SUFFIX ".js")

set(font_dir /usr/share/fonts/truetype/dejavu)
set(pre_js "${CMAKE_SOURCE_DIR}/web/pre.js")
target_link_options(linkhome-web PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # htons and ntohs: the toolchain's socket stubs need them exported when the list is given.
  "SHELL:-sEXPORTED_FUNCTIONS=_main,_linkhome_driver,_htons,_ntohs"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=cwrap"
  # SDL's audio calls these from JavaScript; the list is in a file so no shell sees its dollars.
  "SHELL:-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-funcs.json"
  "SHELL:--pre-js ${pre_js}"
  "SHELL:--preload-file ${LINKHOME_WEB_DATA_SOURCE}@/data"
  "SHELL:--preload-file ${LINKHOME_WEB_ASSETS}/sprites@/generated/sprites"
  "SHELL:--preload-file ${LINKHOME_WEB_ASSETS}/Music@/generated/Music"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET linkhome-web APPEND PROPERTY LINK_DEPENDS "${pre_js}")

# The compat headers' own check (cmake/web-compat/), run under node by scripts/web.sh --test.
add_executable(web_compat_test ${CMAKE_SOURCE_DIR}/web/test/compat_test.cpp)
set_target_properties(web_compat_test PROPERTIES SUFFIX ".js")
