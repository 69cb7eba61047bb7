# The game's one font, fonts/Dimbo.ttf: SIL's Andika from the Debian package fonts-sil-andika,
# copied unchanged with its licence beside it.
find_file(MENULIS_ANDIKA_TTF Andika-Regular.ttf
  PATHS /usr/share/fonts/truetype/andika /usr/share/fonts/truetype/fonts-sil-andika
  NO_DEFAULT_PATH)
set(andika_copyright /usr/share/doc/fonts-sil-andika/copyright)
if(NOT MENULIS_ANDIKA_TTF OR NOT EXISTS ${andika_copyright})
  message(WARNING "fonts-sil-andika is not installed (tools/deps.sh installs it): no fonts/Dimbo.ttf")
  return()
endif()
set(font_outputs ${MENULIS_ASSET_DIR}/fonts/Dimbo.ttf ${MENULIS_ASSET_DIR}/fonts/Dimbo-LICENSE.txt)
add_custom_command(
  OUTPUT ${font_outputs}
  COMMAND ${MENULIS_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/fonts/make_font.py
          --font ${MENULIS_ANDIKA_TTF} --copyright ${andika_copyright}
          --out ${MENULIS_ASSET_DIR}/fonts
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fonts/make_font.py ${MENULIS_ANDIKA_TTF} ${andika_copyright}
  COMMENT "Installing the font into ${MENULIS_ASSET_DIR}/fonts"
  VERBATIM)
add_custom_target(assets_font DEPENDS ${font_outputs})
add_dependencies(assets assets_font)
