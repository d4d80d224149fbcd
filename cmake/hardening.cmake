# Release builds of the game on Linux with gcc carry the hardening Debian gives
# its packages (dpkg-buildflags with DEB_BUILD_MAINT_OPTIONS=hardening=+all):
# stack protector, fortified C library calls, format checks, a read-only
# relocation table bound at start (RELRO, BIND_NOW) and a position-independent
# executable. Only the game's own targets take it: the tests, the benchmarks and
# the bare reference program of the start-up benchmark stay as they were.
option(ORVANE_HARDENING_BIND_NOW
  "With ORVANE_HARDENING: bind every symbol at start (-z now), so the whole relocation table is read-only"
  ON)

if(ORVANE_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  set(link_options -Wl,-z,relro)
  if(ORVANE_HARDENING_BIND_NOW)
    list(APPEND link_options -Wl,-z,now)
  endif()
  foreach(target orvane_journal orvane_core orvane_platform orvane_ui orvane)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
      target_compile_options(${target} PRIVATE
        $<${optimised}:-fstack-protector-strong -Wformat -Werror=format-security>)
      # _FORTIFY_SOURCE works only with optimisation.
      target_compile_definitions(${target} PRIVATE $<${optimised}:_FORTIFY_SOURCE=2>)
    endif()
  endforeach()
  if(TARGET orvane)
    target_link_options(orvane PRIVATE $<${optimised}:${link_options}>)
  endif()
endif()
