# Headless runs of the game program checked against the trace they must give, for every test
# area: include this file, then add_trace_check(...). (A function has to exist before an area
# calls it, so this is included rather than added as a folder.)
include_guard(GLOBAL)

# add_trace_check(name script expect pictures [LABEL label]): a headless run of `script` in the
# game program, checked against `expect` by tests/menu/check_trace.py; its pictures go to the
# folder `pictures`. Nothing unless the game program, the built art and the checker are all there.
function(add_trace_check name script expect pictures)
  set(checker ${PROJECT_SOURCE_DIR}/tests/menu/check_trace.py)
  if(NOT (TARGET menulis_app AND MENULIS_BUILD_ASSETS AND EXISTS /usr/bin/python3 AND EXISTS ${checker}))
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 4 check "" "LABEL" "")
  add_test(NAME ${name}
           COMMAND /usr/bin/python3 ${checker} $<TARGET_FILE:menulis_app> ${script} ${expect} ${pictures})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
  if(check_LABEL)
    set_tests_properties(${name} PROPERTIES LABELS ${check_LABEL})
  endif()
endfunction()
