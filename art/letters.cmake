# Letters and digits: blank images (also the tracing masks), stroke guides and chooser pictures,
# drawn by art/letters/build_letters.py from the .strokes centre lines, which are copied to
# ${MENULIS_ASSET_DIR}/strokes/ for the auto-tracer. The generator skips unchanged outputs.
set(letters_dir ${CMAKE_CURRENT_SOURCE_DIR}/letters)
file(GLOB letters_strokes CONFIGURE_DEPENDS ${letters_dir}/*.strokes)
set(letters_stamp ${CMAKE_CURRENT_BINARY_DIR}/letters.stamp)
add_custom_command(
  OUTPUT ${letters_stamp}
  COMMAND ${MENULIS_PYTHON} ${letters_dir}/build_letters.py --out ${MENULIS_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${letters_stamp}
  DEPENDS ${letters_dir}/build_letters.py ${letters_dir}/strokes.py ${letters_strokes}
  COMMENT "Drawing letter and digit images"
  VERBATIM)
add_custom_target(letters_assets DEPENDS ${letters_stamp})
add_dependencies(assets letters_assets)
