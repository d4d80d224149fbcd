# What the scripts in scripts/ and .ci/run share, sourced by each of them:
#
#   source "$(dirname "$0")/lib/common.sh"          (from scripts/)
#
# It sets nothing in the caller's shell options (each script runs with
# `set -euo pipefail` itself) and starts nothing; it defines
#
#   ORVANE_ROOT      the clone's top folder
#   fail TEXT...     prints "<script>: FAILED: TEXT" on standard error, exits 1
#   phase TITLE      prints "== TITLE (after N s)", N counted from the source
#   locked CMD...    runs CMD holding the build lock ORVANE_BUILD_LOCK
#   as_root CMD...   runs CMD as root (through sudo when not root)
#   apt_install P... installs the Debian packages P not installed yet
#   APT_*            the packages by what needs them, the one list of each
# shellcheck shell=bash disable=SC2034 # the APT_ groups are for the scripts that source this

ORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

fail() {
  echo "${0##*/}: FAILED: $*" >&2
  exit 1
}

orvane_phase_start=$SECONDS
phase() {
  echo
  echo "== $1 (after $((SECONDS - orvane_phase_start)) s)"
}

# Builds and the system tests take turns on a machine: every configure, build
# and packaging step, and every run of the system tests, waits for this lock
# (flock is util-linux's, on every Debian system).
ORVANE_BUILD_LOCK=${ORVANE_BUILD_LOCK:-/tmp/orvane-build.lock}
locked() {
  flock "$ORVANE_BUILD_LOCK" "$@"
}

# Runs a command as root: as it is for root, through sudo for anyone else.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Installs the named packages that are not installed yet, as root. Nothing is
# asked of apt when all are there.
apt_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q -o DPkg::Lock::Timeout=900
  # Another install under way (a second build on the machine) is waited for,
  # not failed on.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=900 "${missing[@]}"
}

# The packages, by what needs them. Each script installs the groups it uses;
# scripts/install-deps installs them all.

# The game's build (scripts/play): a compiler, CMake, Ninja, Qt 6 Widgets,
# libxcb's header (a second start's focus on X11), the fonts that stand in for
# the ones the windows were designed with, Qt's translation tools
# (qt_add_translations from qt6-tools-dev; lupdate and lrelease from
# qt6-l10n-tools) and Qt's own translations. Qt's CMake files look for the
# keyboard library's headers (libxkbcommon-dev) and say so on every configure
# when they are missing.
APT_GAME=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libxkbcommon-dev
  libxcb1-dev fonts-liberation fonts-liberation2 qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n)
# GoogleTest, for every build with its tests.
APT_GOOGLETEST=(libgtest-dev libgmock-dev)
# The tools the tests call: the launcher's and the metadata's validators, the
# package builder (dpkg-shlibdeps, file), setpriv for runs as an unprivileged
# user, the manual page's checkers, and a session bus of the tests' own.
APT_TEST_TOOLS=(desktop-file-utils appstream dpkg-dev file util-linux groff-base mandoc
  dbus-daemon)
# The benchmarks: their library, the start-up clock's, and the session bus
# both programs start with (BENCHMARKS.md).
APT_BENCH=(libbenchmark-dev libxcb1-dev dbus-daemon)
# The system tests (tests/system): the display, keys and windows, the session
# and accessibility buses with Debian's Python bindings to read them, strace,
# mount and setpriv for the faults and the unprivileged starts, xprop and xev
# for what windows tell the desktop, ImageMagick's screenshots, mkfs.ext4 for
# the power cuts on an ext4 image.
APT_SYSTEM_TESTS=(xvfb xauth xdotool dbus at-spi2-core python3 python3-gi procps strace
  util-linux coreutils x11-utils imagemagick e2fsprogs)
# The Wayland system test (tests/system/game_plays_on_wayland.py): sway with
# XWayland, Qt's Wayland plugin, grim's screenshots, wtype's keys, foot for a
# window that holds the focus, the session bus, setpriv, unshare, mount and
# useradd for the unprivileged player in a namespace of its own, and what its
# client (tests/system/wayland) is built from: libwayland-dev,
# wayland-scanner (libwayland-bin) and the protocols' descriptions.
APT_WAYLAND_TESTS=(sway xwayland qt6-wayland grim wtype foot dbus util-linux passwd python3
  libwayland-dev libwayland-bin wayland-protocols pkg-config gcc)
# scripts/compare-screens: git for the older commit's worktree, the display,
# xdotool's keys and windows, ImageMagick's import and compare (the game's
# build is APT_GAME).
APT_COMPARE_SCREENS=(git xvfb xdotool imagemagick)
# scripts/check-package: cpack's Debian generator, lintian and the manual page
# tools its checks call.
APT_PACKAGE=(dpkg-dev file lintian man-db groff-base)
# The Debian source package (scripts/source-package) and its build in a clean
# Debian 12 root (scripts/check-source-package): dpkg-source, the root's
# maker, the install and upgrade checker, lintian.
APT_SOURCE_PACKAGE=(git dpkg-dev cmake xz-utils)
APT_CLEAN_ROOT=("${APT_SOURCE_PACKAGE[@]}" mmdebstrap piuparts lintian util-linux devscripts blhc)
APT_FORMAT=(clang-format)
APT_VALGRIND=(valgrind)
# The fuzzers: clang with its fuzzer and sanitizer runtimes.
APT_FUZZ=(clang libclang-rt-dev cmake ninja-build)
# .ci/run: the compiler cache.
APT_CCACHE=(ccache)
# The Windows build, its tests and its game under Wine, a group for each
# step. The core's and platform's tests under Wine (scripts/check-windows):
# mingw-w64, GoogleTest's sources, Wine, and a native compiler for the other
# half of the journal exchange.
APT_WINDOWS_TESTS=(cmake ninja-build g++ libgtest-dev g++-mingw-w64-x86-64-posix googletest
  wine wine64)
# Qt for Windows (scripts/build-qt-windows): the host's Qt, whose version it
# builds and whose moc, rcc and uic it runs, then what fetching, unpacking and
# cross-building its source takes.
APT_QT_HOST=(qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n)
APT_QT_WINDOWS=("${APT_QT_HOST[@]}" dpkg-dev xz-utils perl cmake ninja-build
  g++-mingw-w64-x86-64-posix)
# The game for Windows and its installer and zip (scripts/package-windows):
# mingw-w64's objdump and strip for the imports, NSIS, zip, the Liberation
# faces it ships, Python for the imports' walk and the uninstaller's own
# words, ImageMagick for the wizard's pictures, osslsigncode to sign and
# openssl for a test certificate (scripts/make-test-certificate).
APT_WINDOWS_GAME=(cmake ninja-build util-linux g++-mingw-w64-x86-64-posix
  binutils-mingw-w64-x86-64 "${APT_QT_HOST[@]}" nsis zip fonts-liberation2 python3
  imagemagick osslsigncode openssl)
# Its play under Wine (tests/system/windows_game_plays_under_wine.py): Wine
# and Debian's fonts for it, the display and xdotool, ImageMagick's
# screenshots, NSIS for a previous version's installer, icoutils for the
# icons and the program's manifest (its CTest test), xclip for what the
# pages copy, setpriv, pgrep and useradd for the
# unprivileged player, osslsigncode to verify the signatures.
APT_WINDOWS_PLAY=(wine wine64 fonts-wine xvfb xauth xdotool imagemagick python3 util-linux procps
  passwd nsis icoutils xclip fonts-liberation2 osslsigncode openssl)
