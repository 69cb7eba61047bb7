# Letters and digits: blank images (also the tracing masks), stroke guides and chooser pictures,
# drawn by art/letters/build_letters.py from the .strokes centre lines, which are copied to
# ${MENULIS_ASSET_DIR}/strokes/ for the auto-tracer. The generator runs on every build (a tenth
# of a second when nothing changed): its hash index redraws only what changed or went missing.
set(letters_dir ${CMAKE_CURRENT_SOURCE_DIR}/letters)
add_custom_target(letters_assets
  COMMAND ${MENULIS_PYTHON} ${letters_dir}/build_letters.py --out ${MENULIS_ASSET_DIR}
  COMMENT "Drawing letter and digit images"
  VERBATIM)
add_dependencies(assets letters_assets)
