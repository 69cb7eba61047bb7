# Writes the page around the built program into WEB_DIR (cmake -P, after each link).
# WEB_DIR: the built folder; PAGE_DIR: native/web/page; ICON_IMAGE: the art the icons are made of.
foreach(file index.html page.js manifest.webmanifest)
  configure_file(${PAGE_DIR}/${file} ${WEB_DIR}/${file} COPYONLY)
endforeach()

# The icons: the picture centred on the page's colour, square.
find_program(MAGICK convert REQUIRED)
file(MAKE_DIRECTORY ${WEB_DIR}/icons)
foreach(size 192 512)
  math(EXPR inner "${size} * 88 / 100")
  execute_process(
    COMMAND ${MAGICK} ${ICON_IMAGE} -resize ${inner}x${inner} -background "#fff4d6"
            -gravity center -extent ${size}x${size} -strip ${WEB_DIR}/icons/icon-${size}.png
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot make the ${size} px icon from ${ICON_IMAGE}")
  endif()
endforeach()

# The service worker: every file of the page, and a cache name that changes with any of them.
set(files ./ index.html page.js menulis.js menulis.wasm menulis.data manifest.webmanifest
    icons/icon-192.png icons/icon-512.png)
set(digests "")
set(list "")
foreach(file ${files})
  if(NOT file STREQUAL "./")
    file(MD5 ${WEB_DIR}/${file} digest)
    string(APPEND digests ${digest})
  endif()
  if(list)
    string(APPEND list ", ")
  endif()
  string(APPEND list "'${file}'")
endforeach()
string(MD5 MENULIS_BUILD_ID "${digests}")
string(SUBSTRING ${MENULIS_BUILD_ID} 0 12 MENULIS_BUILD_ID)
set(MENULIS_FILES "${list}")
configure_file(${PAGE_DIR}/sw.js.in ${WEB_DIR}/sw.js @ONLY)
