# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the posix thread
# flavour, which GoogleTest's threads need): the compilers and search rules of
# qt-windows-toolchain.cmake, but programs linked statically, so they import
# only system DLLs and run under Wine or Windows without a runtime beside
# them; CTest runs them through Wine.
include(${CMAKE_CURRENT_LIST_DIR}/qt-windows-toolchain.cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
