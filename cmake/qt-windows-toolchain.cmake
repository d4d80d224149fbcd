# Cross-compiles Qt itself, and programs that use that Qt, for 64-bit Windows
# with Debian's mingw-w64 in its posix-thread flavour (std::thread and
# std::mutex need it). Unlike mingw-w64-x86_64.cmake, nothing here links
# statically: Qt is built as DLLs, and the program ships them beside itself
# with the mingw runtime DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVANE_MINGW_TRIPLET}-windres)

# Headers and libraries come from the target's tree, never from the host.
# Appended, not set: a program built against the cross-built Qt hands its
# prefix in with -DCMAKE_FIND_ROOT_PATH=<prefix>, and Qt's own toolchain
# wrapper adds to the list too.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ORVANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages are looked up in both trees: Qt finds its host tools (moc, rcc,
# uic, from Debian's qt6-base-dev) through QT_HOST_PATH on the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
