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
# windows were designed with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# A journal written into the program's folder (by root) is removed with it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/app/postrm)
# The link labels open web addresses through the desktop's default browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)

include(CPack)
