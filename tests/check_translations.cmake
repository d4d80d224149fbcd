# Every language has a translation for every text the sources mark, the
# newest included: lupdate brings the sources' texts into a copy of each .ts
# file (so a text added or changed since the last `update_translations` counts
# as unfinished), and then lrelease must report no unfinished entry, and no
# translation may be empty (Qt would show the English instead).
#
#   cmake -DLUPDATE=... -DLRELEASE=... -DSOURCES_FILE=... -DOPTIONS=... -DWORK=... \
#         -DTS_FILES=a.ts;b.ts -P check_translations.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed 0)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES_FILE} -ts ${copy}
    RESULT_VARIABLE updated OUTPUT_QUIET ERROR_VARIABLE update_errors)
  if(NOT updated EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}: ${update_errors}")
  endif()
  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/${name}.qm
    RESULT_VARIABLE released OUTPUT_VARIABLE report ERROR_VARIABLE report_errors)
  string(REGEX MATCH "([0-9]+) unfinished" unfinished "${report}")
  set(unfinished ${CMAKE_MATCH_1})
  file(READ ${copy} text)
  string(REGEX MATCHALL "<translation( type=\"unfinished\")?>(</translation>)?|<translation/>" empty "${text}")
  set(empty_count 0)
  foreach(entry ${empty})
    if(entry MATCHES "</translation>$|/>$|unfinished")
      math(EXPR empty_count "${empty_count} + 1")
    endif()
  endforeach()
  if(NOT released EQUAL 0 OR unfinished STREQUAL "" OR NOT unfinished EQUAL 0 OR empty_count GREATER 0)
    message(SEND_ERROR "${name}: ${unfinished} unfinished, ${empty_count} unfinished or empty "
      "translation(s) after lupdate; run `cmake --build <build> --target update_translations` "
      "and translate them.\n${report}${report_errors}")
    set(failed 1)
  else()
    message(STATUS "${name}: every text translated (${report})")
  endif()
endforeach()
