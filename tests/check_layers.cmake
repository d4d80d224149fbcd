# Fails when a file of the game's core, the journal or the platform layer
# includes Qt or a header of a layer it must not use, when a window includes
# the program's entry (app/) or a test, or when the core or the journal
# touches the operating system itself. The folders are layers: ui may include
# core, journal and platform (and Qt); core includes of ours only core and the
# journal's public headers (journal_public below), never its internals (its
# start, location, lock-guarded files and notes, with which the program's
# entry, app/main.cpp, assembles the program); the journal includes only the journal; platform includes
# of ours only the journal's file interface, which it implements. Core and
# journal include no operating-system header, call no C file function, and
# make no std::filesystem call that touches the disk: they reach files through
# journal/file_system.h alone (with the failure value it carries,
# journal/failure.h).
#
#   cmake -DROOT=<source folder> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source folder>")
endif()

set(rules
  "core|ui/ platform/ app/ tests/ bench/"
  "journal|core/ ui/ platform/ app/ tests/ bench/"
  "platform|ui/ core/ journal/ app/ tests/ bench/"
  "ui|app/ tests/ bench/")
set(platform_may_include "journal/file_system.h" "journal/failure.h")
# What the game may use of the journal: its file interface, the record's
# values, what it keeps about its file, its format, reader and writers.
set(journal_public
  "journal/translatable.h" "journal/reason.h" "journal/failure.h" "journal/file_system.h"
  "journal/cell_value.h" "journal/journal_state.h" "journal/journal_format.h"
  "journal/journal_reader.h" "journal/journal_writer.h")
# The layers that run on standard C++ alone and reach files only through
# their interface.
set(system_free_layers core journal)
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
      # A header named from the including file's own folder ("../journal/…")
      # would pass every rule below unseen: ours are named from the top.
      if(header MATCHES "(^|/)\\.\\.?/")
        list(APPEND faults "${name} includes ${header} by a relative path, which the check cannot place")
      endif()
      if(layer IN_LIST system_free_layers AND header MATCHES "${os_header_pattern}")
        list(APPEND faults "${name} includes the system's ${header}")
      endif()
      if(layer STREQUAL "platform" AND header IN_LIST platform_may_include)
        continue()
      endif()
      if(layer STREQUAL "core" AND header MATCHES "^journal/" AND NOT header IN_LIST journal_public)
        list(APPEND faults "${name} includes ${header}, of the journal's internals")
      endif()
      foreach(prefix IN LISTS forbidden)
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          list(APPEND faults "${name} includes ${header}, from a layer it must not use")
        endif()
      endforeach()
    endforeach()
    if(layer IN_LIST system_free_layers)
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
message(STATUS "core/, journal/ and platform/ include no Qt and no layer they must not use, ui/ includes nothing above it; core/ uses only the journal's public headers; core/ and journal/ reach files only through their interface")
