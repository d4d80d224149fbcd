# The Windows tests' surroundings under Wine, one step a CTest fixture (see
# tests/CMakeLists.txt):
#   cmake -DSTEP=<step> -DPREFIX=<Wine prefix> -DLOG=<folder> -P this file
#
#   prefix        a Wine prefix of this build's own, made afresh, and one
#                 wineserver for the whole run
#   runs-programs Wine runs a Windows program and hands its exit code back
#   registry      the about box's registry values, in every form that matters
#   stop          the wineserver ended and the prefix removed
#   fresh-folder  FOLDER emptied, for the journals the two builds exchange
#
# LOG names a folder for the steps' output. Any step that cannot do its work
# fails with the reason, so a Wine that cannot run programs fails the run
# instead of skipping the tests.
cmake_minimum_required(VERSION 3.25)

# Console programs need no display; the prefix's own servers must not find one.
set(ENV{WINEPREFIX} "${PREFIX}")
set(ENV{WINEDEBUG} "-all")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

function(fail)
  string(JOIN "" reason ${ARGN})
  message(FATAL_ERROR "${reason}")
endfunction()

# run(COMMAND...): the command's status in `status`. Its output goes to a file
# under LOG, printed when the step fails: Wine's servers, started by the
# first program, would hold a pipe open long after the step ends.
set(output "${LOG}/${STEP}.log")
file(MAKE_DIRECTORY "${LOG}")
file(REMOVE "${output}")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result INPUT_FILE /dev/null
    OUTPUT_FILE "${output}.last" ERROR_FILE "${output}.last")
  file(READ "${output}.last" last)
  file(APPEND "${output}" "${last}")
  set(status "${result}" PARENT_SCOPE)
endfunction()
function(fail_with_output)
  file(READ "${output}" text)
  fail("${text}\n" ${ARGN})
endfunction()

# A plain -k lets the server save the registry; -k9 would lose writes.
function(stop_wineserver)
  run(wineserver -k)
endfunction()

# wine reg add KEY ARGS... /f, or the step fails naming what was not written.
function(reg_add)
  run(wine reg add ${ARGN} /f)
  if(NOT status EQUAL 0)
    string(JOIN " " what ${ARGN})
    fail_with_output("wine reg add ${what} did not write the registry (status ${status}).")
  endif()
endfunction()

set(tool [[SOFTWARE\Microsoft\Shared Tools\MSINFO]])
set(location [[SOFTWARE\Microsoft\Shared Tools Location]])
set(system_folder [[C:\windows\system32]])

# A case's two keys lie below a folder of its own: PATH in the tool's key,
# MSINFO in the location key.
function(add_case name msinfo)
  set(root "HKLM\\SOFTWARE\\Orvane Tests\\${name}")
  reg_add("${root}\\${tool}" /v PATH ${ARGN})
  reg_add("${root}\\${location}" /v MSINFO /t REG_SZ /d "${msinfo}")
endfunction()

if(NOT PREFIX)
  fail("PREFIX must name the Wine prefix.")
endif()

if(STEP STREQUAL "prefix")
  # What an interrupted run left behind goes first: every run starts clean.
  stop_wineserver()
  file(REMOVE_RECURSE "${PREFIX}")
  file(MAKE_DIRECTORY "${PREFIX}")
  # The persistent server comes first, so the programs of the whole run share
  # it and its helpers do not hold CTest's output pipes open after each test.
  run(wineserver -p)
  if(NOT status EQUAL 0)
    fail_with_output("Wine cannot start on this machine: wineserver did not start "
                     "(status ${status}). The Windows tests did not run.")
  endif()
  set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
  run(wineboot --init)
  if(NOT status EQUAL 0)
    fail_with_output("Wine cannot start on this machine: wineboot --init failed (status "
                     "${status}, output above). The Windows tests did not run.")
  endif()
  execute_process(COMMAND wine --version OUTPUT_VARIABLE version ERROR_QUIET
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  message(STATUS "${version} in ${PREFIX}")
elseif(STEP STREQUAL "runs-programs")
  # Without this a failing test would pass unseen.
  run(wine cmd /c exit 7)
  if(NOT status EQUAL 7)
    fail_with_output("Wine cannot run Windows programs on this machine (a test program ended "
                     "with \"${status}\", not 7). The Windows tests did not run.")
  endif()
elseif(STEP STREQUAL "registry")
  string(REPEAT "l" 1100 longer_than_buffer)
  string(REPEAT "f" 1023 filling_buffer)
  string(REPEAT "41" 1024 full_buffer)
  add_case(String "${system_folder}" /t REG_SZ
    /d [[C:\Program Files\Common Files\Microsoft Shared\MSInfo\msinfo32.exe]])
  add_case(LongerThanBuffer [[C:\windows]] /t REG_SZ /d ${longer_than_buffer})
  add_case(FillingBufferWithItsZero "${system_folder}" /t REG_SZ /d ${filling_buffer})
  add_case(FullBufferWithoutZero "${system_folder}" /t REG_BINARY /d ${full_buffer})
  add_case(Number "${system_folder}" /t REG_DWORD /d 305419896)
  # The about box's own keys: the tool's key without PATH, the folder value set.
  reg_add("HKLM\\${tool}")
  reg_add("HKLM\\${location}" /v MSINFO /t REG_SZ /d "${system_folder}")
elseif(STEP STREQUAL "stop")
  stop_wineserver()
  file(REMOVE_RECURSE "${PREFIX}")
elseif(STEP STREQUAL "fresh-folder")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
else()
  fail("Unknown STEP \"${STEP}\".")
endif()
