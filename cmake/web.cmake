# The game as a web page, built with Emscripten against libraries built for WebAssembly
# into DT_WEB_PREFIX (scripts/web.sh builds them).
set(DT_WEB_PREFIX "" CACHE PATH "Folder holding the WebAssembly builds of the libraries")
if(NOT DT_WEB_PREFIX)
  message(FATAL_ERROR "DT_WEB_PREFIX must name the libraries built for the web (scripts/web.sh sets it)")
endif()

# No threads in the page; C++ exceptions are caught as on the desktop; number parsing the
# library lacks comes from compat/charconv_floats.h.
add_compile_definitions(DT_NO_THREADS DT_WEB)
add_compile_options(-fexceptions "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/compat/charconv_floats.h"
  # This compiler's coroutines are the experimental ones (compat/coroutine.h).
  -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Content lives in the page's file system: authored files and generated ones side by side.
set(DT_SOURCE_CONTENT "/content")
set(DT_CONTENT_OUT "/generated")

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${DT_WEB_PREFIX}/include)
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE ${DT_WEB_PREFIX}/include)
target_link_libraries(SQLite::SQLite3 INTERFACE ${DT_WEB_PREFIX}/lib/libsqlite3.a)
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${DT_WEB_PREFIX}/include ${DT_WEB_PREFIX}/include/SDL2)
foreach(lib SDL2_mixer SDL2_ttf SDL2_image webpdemux webp sharpyuv freetype SDL2)
  if(EXISTS ${DT_WEB_PREFIX}/lib/lib${lib}.a)
    target_link_libraries(PkgConfig::SDL2 INTERFACE ${DT_WEB_PREFIX}/lib/lib${lib}.a)
  endif()
endforeach()
target_link_options(PkgConfig::SDL2 INTERFACE -lGL)

# The engine's web parts: browser timers instead of the ad network's thread, the frame loop
# on animation frames, the store's flush to IndexedDB, content fetched on demand.
function(dt_web_platform_sources var)
  set(srcs ${${var}})
  list(FILTER srcs EXCLUDE REGEX ".*/ads/ad_answer_thread\\.cpp$")
  file(GLOB web CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
  # The page's JavaScript inside C++ names its arguments $0, $1, ...; the timers need none
  # of the thread's stop flag.
  set_source_files_properties(${web} PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/web/ad_answer_timers.cpp
    PROPERTIES COMPILE_OPTIONS "-Wno-dollar-in-identifier-extension;-Wno-unused-private-field")
  set(${var} ${srcs} ${web} PARENT_SCOPE)
endfunction()

set(DT_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
function(dt_web_page target)
  # Asyncify lets a content fetch or the store's flush wait inside a frame: the browser's
  # frame loop holds meanwhile.
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js --profiling-funcs
    # What SDL's audio calls from JavaScript.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${DT_WEB_DIR}/sdl_js_helpers.json
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS]
    --pre-js ${DT_WEB_DIR}/web_pre.js)
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${DT_WEB_DIR}/web_pre.js")
endfunction()
