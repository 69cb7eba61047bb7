# Images: drawn by the Python generators under art/gfx/ (pycairo, Debian's /usr/bin/python3) into
# ${MENULIS_ASSET_DIR}/gfx and ${MENULIS_ASSET_DIR}/collections. The script itself skips the
# generators whose sources did not change (digests in gfx_state/index.json).
file(GLOB_RECURSE gfx_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/gfx/*.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/*.json
     ${CMAKE_CURRENT_SOURCE_DIR}/gfx/*.svg)
set(gfx_stamp ${CMAKE_CURRENT_BINARY_DIR}/gfx.stamp)
add_custom_command(
  OUTPUT ${gfx_stamp}
  COMMAND ${MENULIS_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/gfx/build_gfx.py
          --out ${MENULIS_ASSET_DIR} --state ${CMAKE_CURRENT_BINARY_DIR}/gfx_state --stamp ${gfx_stamp}
  DEPENDS ${gfx_sources}
  COMMENT "Drawing images into ${MENULIS_ASSET_DIR}"
  VERBATIM)
add_custom_target(gfx DEPENDS ${gfx_stamp})
add_dependencies(assets gfx)

# Every image on a few pages, to look at: cmake --build <build> --target contact_sheet
add_custom_target(contact_sheet
  COMMAND ${MENULIS_PYTHON} ${CMAKE_SOURCE_DIR}/tools/contact_sheet.py
          --assets ${MENULIS_ASSET_DIR} --out ${CMAKE_BINARY_DIR}/contact_sheet.png
  DEPENDS gfx
  COMMENT "Contact sheet of the images: ${CMAKE_BINARY_DIR}/contact_sheet.png"
  VERBATIM)
