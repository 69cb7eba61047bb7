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

# The headless runs checked against their traces (add_trace_check).
include(${PROJECT_SOURCE_DIR}/tests/support/trace_check.cmake)
