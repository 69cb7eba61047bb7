# Every voice, effect and tune of the game, made by art/sounds/build_sounds.py into
# ${MENULIS_ASSET_DIR}/sfx. The script keeps a hash index in the build folder and remakes only
# the clips whose sources changed, so the command may run on any edit under art/sounds/.
# The drop-in folder of recordings counts as a source itself: taking a recording out changes
# the folder, and its line is spoken again.
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.py
  ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/sounds/recorded/*.wav
  ${CMAKE_CURRENT_SOURCE_DIR}/sounds/recorded/*.flac)
list(APPEND sound_sources ${CMAKE_CURRENT_SOURCE_DIR}/sounds/recorded)
set(sounds_stamp ${CMAKE_CURRENT_BINARY_DIR}/sounds.stamp)
add_custom_command(
  OUTPUT ${sounds_stamp}
  # -B: no __pycache__ in the source tree
  COMMAND ${MENULIS_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/sounds/build_sounds.py
          --out ${MENULIS_ASSET_DIR}/sfx
          --index ${CMAKE_CURRENT_BINARY_DIR}/sounds-index.json
          --stamp ${sounds_stamp}
  DEPENDS ${sound_sources}
  COMMENT "Making voices, effects and music into ${MENULIS_ASSET_DIR}/sfx"
  VERBATIM)
add_custom_target(assets_sounds DEPENDS ${sounds_stamp})
add_dependencies(assets assets_sounds)
