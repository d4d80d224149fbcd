# Fails when a file of the game's core or of the platform layer includes Qt or
# a header of a layer above it. The folders are layers: ui may include core
# and platform; platform includes nothing of ours; core includes only core.
#
#   cmake -DROOT=<source folder> -P check_layers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source folder>")
endif()

set(rules
  "core|ui/ platform/ app/ tests/ bench/"
  "platform|ui/ core/ app/ tests/ bench/")
set(faults "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 layer)
  list(GET parts 1 forbidden)
  string(REPLACE " " ";" forbidden "${forbidden}")
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  if(NOT sources)
    list(APPEND faults "${layer}/ holds no sources: the check would prove nothing")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      # Qt's headers: <QWidget>, <QtCore/QString>, <qglobal.h> and the like.
      if(header MATCHES "^(Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z]+\\.h$)")
        list(APPEND faults "${name} includes Qt (${header})")
      endif()
      foreach(prefix IN LISTS forbidden)
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          list(APPEND faults "${name} includes ${header}, from a layer it must not use")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  string(JOIN "\n  " text ${faults})
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
message(STATUS "core/ and platform/ include no Qt and no higher layer")
