# Helpers for test programs that run game scenes headless on the stand-in art of
# tests/canvas/stand_in_art.h (included by tests/canvas and tests/lower).

# A gtest program of scenes: the shared fixture (tests/support) and the canvas harness on its
# include path, and its own stand-in art folder in the calling folder's build folder, so that two
# programs never write each other's files.
function(add_scene_test_program target)
  add_executable(${target} ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/canvas)
  target_compile_options(${target} PRIVATE ${MENULIS_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    MENULIS_CANVAS_TEST_ASSETS="${CMAKE_CURRENT_BINARY_DIR}/stand_in_assets")
  target_link_libraries(${target} PRIVATE menulis_test_support GTest::gtest_main)
  gtest_discover_tests(${target})
endfunction()

# Whether the game program, the built art and the menu's trace checker are all there.
if(TARGET menulis_app AND MENULIS_BUILD_ASSETS AND EXISTS /usr/bin/python3
   AND EXISTS ${PROJECT_SOURCE_DIR}/tests/menu/check_trace.py)
  set(scene_trace_checks ON)
else()
  set(scene_trace_checks OFF)
endif()

# A headless run of `script` in the game program, checked against `expect` with the menu's
# checker; its pictures go to `pictures`. Nothing when the checks cannot run.
function(add_trace_check name script expect pictures)
  if(NOT scene_trace_checks)
    return()
  endif()
  add_test(NAME ${name}
           COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/menu/check_trace.py $<TARGET_FILE:menulis_app>
                   ${script} ${expect} ${pictures})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
