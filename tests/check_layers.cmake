# Fails when a file of the game's core or of the platform layer includes Qt or
# a header of a layer above it, when a window includes the program's entry
# (app/) or a test, or when the core touches the operating system itself. The
# folders are layers: ui may include core and platform (and Qt); platform
# includes of ours only the core's file interface, which it implements; core
# includes only core, no operating-system header, no C file functions, and no
# std::filesystem call that touches the disk: it reaches files through
# core/file_system.h alone (with the failure value it carries, core/failure.h).
#
#   cmake -DROOT=<source folder> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source folder>")
endif()

set(rules
  "core|ui/ platform/ app/ tests/ bench/"
  "platform|ui/ core/ app/ tests/ bench/"
  "ui|app/ tests/ bench/")
set(platform_may_include "core/file_system.h" "core/failure.h")
# The system's own headers, and the C library's file functions.
set(os_header_pattern
  "^(fcntl\\.h|unistd\\.h|io\\.h|share\\.h|windows\\.h|direct\\.h|dirent\\.h|sys/.*|cstdio|stdio\\.h)$")
set(disk_call_pattern
  "(std::filesystem|fs)::(exists|status|symlink_status|is_regular_file|is_directory|is_symlink|is_fifo|is_socket|is_other|is_block_file|is_character_file|is_empty|read_symlink|remove|remove_all|rename|create_directory|create_directories|create_symlink|create_hard_link|directory_iterator|recursive_directory_iterator|canonical|weakly_canonical|file_size|resize_file|last_write_time|permissions|copy|copy_file|current_path|temp_directory_path|space)[ \t]*[({]|(^|[^A-Za-z_.>])(std::)?(fopen|freopen|fdopen|_wfopen|_wsopen_s)[ \t]*\\(|(^|[^A-Za-z0-9_])::(open|creat)[ \t]*\\(")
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
      if(NOT layer STREQUAL "ui" AND header MATCHES "^(Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z]+\\.h$)")
        list(APPEND faults "${name} includes Qt (${header})")
      endif()
      if(layer STREQUAL "core" AND header MATCHES "${os_header_pattern}")
        list(APPEND faults "${name} includes the system's ${header}")
      endif()
      if(layer STREQUAL "platform" AND header IN_LIST platform_may_include)
        continue()
      endif()
      foreach(prefix IN LISTS forbidden)
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          list(APPEND faults "${name} includes ${header}, from a layer it must not use")
        endif()
      endforeach()
    endforeach()
    if(layer STREQUAL "core")
      file(STRINGS "${source}" calls REGEX "${disk_call_pattern}")
      foreach(call IN LISTS calls)
        string(REGEX MATCH "${disk_call_pattern}" what "${call}")
        string(STRIP "${what}" what)
        list(APPEND faults "${name} touches the disk itself (${what})")
      endforeach()
    endif()
  endforeach()
endforeach()

if(faults)
  string(JOIN "\n  " text ${faults})
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
message(STATUS "core/ and platform/ include no Qt and no higher layer, ui/ includes nothing above it; core/ reaches files only through its interface")
