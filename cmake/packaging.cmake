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
# A journal written into the program's folder (by root), with its lock, is
# removed with it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/app/postrm)
# The link labels open web addresses through the desktop's default browser.
# Qt's Wayland platform plugin is recommended, not required: without it, in a
# Wayland session the game still opens its windows through XWayland (which
# GNOME and KDE start), and on X11 it is never loaded; with it, the game is a
# Wayland client of its own (its app id, activation, scaling). apt installs
# what is recommended by default, so a player's install has it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")



# What every Debian package carries in /usr/share/doc/orvane: its copyright
# file (the terms of LICENSE, machine-readable) and its changelog, made from
# CHANGELOG.md in Debian's own format, since a native package's changelog is
# read as one. Both are compressed without name or time stamp, so the same
# sources give the same bytes. Beside them, the checks of Debian's package
# checker that do not apply here, each with its reason.
if(UNIX AND NOT APPLE AND ORVANE_GUI)
  include(GNUInstallDirs)
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  set(debian_changelog ${CMAKE_BINARY_DIR}/debian/changelog)
  add_custom_command(OUTPUT ${debian_changelog}.gz
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${debian_changelog}
            -DPACKAGE=${CPACK_PACKAGE_NAME} -DVERSION=${PROJECT_VERSION}
            -DMAINTAINER=${CPACK_PACKAGE_CONTACT} -P ${CMAKE_SOURCE_DIR}/cmake/debian_changelog.cmake
    COMMAND ${ORVANE_GZIP} -n -9 -f ${debian_changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/cmake/debian_changelog.cmake
    COMMENT "Writing the Debian changelog from CHANGELOG.md"
    VERBATIM)
  add_custom_target(orvane_package_docs DEPENDS ${debian_changelog}.gz)
  add_dependencies(orvane orvane_package_docs)
  install(FILES ${debian_changelog}.gz DESTINATION ${doc_dir})
  install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${doc_dir})
  install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})
endif()
include(CPack)
