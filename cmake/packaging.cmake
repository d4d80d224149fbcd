# A Debian package of the installed program: `cpack -G DEB` in a build folder
# whose program has been built.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane Games")
set(CPACK_PACKAGE_CONTACT "Orvane Games <orvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "checkers for two people sharing one computer")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Checkers on an 8 x 8 board on which both colours of squares are played,"
  "so two interleaved games run on one board. Pieces move by dragging them"
  "with the mouse; the last move can be taken back, and a score board keeps"
  "the tally of wins by hand.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orvane.example.org/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links (Qt 6, the C++ runtime) are found by
# dpkg-shlibdeps. What Qt loads only at run time is not: the platform plugins
# that put windows on a display, and the fonts that stand in for the ones the
# windows were designed with, and Qt's own translations (the message box's
# OK button in the player's language).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
# The link labels open web addresses through the desktop's default browser.
# Qt's Wayland platform plugin is recommended, not required: without it, in a
# Wayland session the game still opens its windows through XWayland (which
# GNOME and KDE start), and on X11 it is never loaded; with it, the game is a
# Wayland client of its own (its app id, activation, scaling). apt installs
# what is recommended by default, so a player's install has it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")



# What every Debian package carries in /usr/share/doc/orvane: its copyright
# file (debian/copyright, the terms of LICENSE, machine-readable) and its
# changelog. The source package's build names its own debian/changelog
# (ORVANE_DEBIAN_CHANGELOG); any other build writes one from CHANGELOG.md's
# releases in Debian's own format, since a native package's changelog is read
# as one. Either is compressed without name or time stamp, so the same sources
# give the same bytes. Beside them, the checks of Debian's package checker
# that do not apply here, each with its reason.
if(UNIX AND NOT APPLE AND ORVANE_GUI)
  include(GNUInstallDirs)
  set(ORVANE_DEBIAN_CHANGELOG "" CACHE FILEPATH
    "The Debian changelog to ship (the source package's); empty: one written from CHANGELOG.md")
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  set(debian_changelog ${CMAKE_BINARY_DIR}/debian/changelog)
  if(ORVANE_DEBIAN_CHANGELOG)
    # The package made here then carries the source package's version too.
    file(STRINGS ${ORVANE_DEBIAN_CHANGELOG} newest_entry LIMIT_COUNT 1)
    if(NOT newest_entry MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]+)\\)")
      message(FATAL_ERROR "${ORVANE_DEBIAN_CHANGELOG} does not begin with an entry of ${CPACK_PACKAGE_NAME}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_VERSION ${CMAKE_MATCH_1})
    add_custom_command(OUTPUT ${debian_changelog}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
      COMMAND ${ORVANE_GZIP} -n -9 -c ${ORVANE_DEBIAN_CHANGELOG} > ${debian_changelog}.gz
      DEPENDS ${ORVANE_DEBIAN_CHANGELOG}
      COMMENT "Compressing the Debian changelog")
  else()
    add_custom_command(OUTPUT ${debian_changelog}.gz
      COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${debian_changelog}
              -DPACKAGE=${CPACK_PACKAGE_NAME} -DVERSION=${PROJECT_VERSION}
              -DMAINTAINER=${CPACK_PACKAGE_CONTACT} -P ${CMAKE_SOURCE_DIR}/cmake/debian_changelog.cmake
      COMMAND ${ORVANE_GZIP} -n -9 -f ${debian_changelog}
      DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/cmake/debian_changelog.cmake
      COMMENT "Writing the Debian changelog from CHANGELOG.md"
      VERBATIM)
  endif()
  add_custom_target(orvane_package_docs DEPENDS ${debian_changelog}.gz)
  add_dependencies(orvane orvane_package_docs)
  install(FILES ${debian_changelog}.gz DESTINATION ${doc_dir})
  install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION ${doc_dir})
  install(FILES ${CMAKE_SOURCE_DIR}/debian/orvane.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})
endif()
include(CPack)
