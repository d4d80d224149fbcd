# Release builds of the game's own code are optimised for size (-Os) rather
# than for speed (-O3, CMake's Release default). The game's work per event
# stays far inside its goals either way (a drop, Start Game, Cancel Last Move:
# BENCHMARKS.md), while the size of its code is what every start maps and
# keeps resident: with -O3 the program's code was 0.9 MB, with -Os 0.4 MB.
# Only the game's own targets take it; the bare reference program of the
# start-up benchmark keeps CMake's flags. Debian's package build
# (CMAKE_BUILD_TYPE=None) keeps the flags dpkg-buildflags gives.
option(ORVANE_SIZE_OPTIMISED "Optimise Release builds of the game's own code for size (-Os)" ON)

if(ORVANE_SIZE_OPTIMISED AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  foreach(target orvane_core orvane_journal orvane_platform orvane_ui orvane)
    if(TARGET ${target})
      # The target's options follow CMAKE_CXX_FLAGS_RELEASE on the command
      # line, and the last -O is the one the compiler takes.
      target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Os>)
    endif()
  endforeach()
endif()
