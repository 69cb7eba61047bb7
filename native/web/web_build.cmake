# The browser build, configured with emcmake (tools/web-build.sh does it): the engine, the game,
# its assets and the page, in BUILD/web/. No tests, benchmarks, JNI library, desktop program or
# stroke tracer here.
set(MENULIS_WEB_DEPS "" CACHE PATH "The libraries built for WebAssembly (the folder tools/web-deps.sh prints)")
if(NOT EXISTS "${MENULIS_WEB_DEPS}/.complete")
  message(FATAL_ERROR "MENULIS_WEB_DEPS must name the folder tools/web-deps.sh printed "
                      "(now: '${MENULIS_WEB_DEPS}')")
endif()

# pkg-config and find_* look only at the WebAssembly libraries, never at the host's. Emscripten
# brings EGL and GLES2 itself: empty pkg-config modules stand for them.
set(menulis_web_pc ${CMAKE_BINARY_DIR}/web-pkgconfig)
foreach(module egl glesv2)
  file(WRITE ${menulis_web_pc}/${module}.pc
       "Name: ${module}\nDescription: emscripten's own ${module}\nVersion: 1\nLibs:\nCflags:\n")
endforeach()
set(ENV{PKG_CONFIG_LIBDIR} "${MENULIS_WEB_DEPS}/lib/pkgconfig:${menulis_web_pc}")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${MENULIS_WEB_DEPS})
find_package(PkgConfig REQUIRED)

add_subdirectory(kapur)
add_subdirectory(Classes)
# The asset build runs on this machine and looks for this machine's files (the font).
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
add_subdirectory(art)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
add_subdirectory(native/common)
add_subdirectory(native/web)

# The headless EGL context needs pbuffer surfaces and EGL extensions, which the browser's EGL
# does not have; nothing in the browser uses it.
get_target_property(menulis_gl_sources kapur_gl SOURCES)
list(FILTER menulis_gl_sources EXCLUDE REGEX "headless_context\\.cpp$")
set_property(TARGET kapur_gl PROPERTY SOURCES ${menulis_gl_sources})

# The libraries' own dependencies, which their pkg-config files list only for static links
# (Libs.private, Requires.private): the archives in link order.
foreach(archive vorbisfile vorbis ogg png16 z)
  target_link_libraries(menulis_web PRIVATE ${MENULIS_WEB_DEPS}/lib/lib${archive}.a)
endforeach()
