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

# Installs the named packages that are not installed yet, with sudo when not
# root. Nothing is asked of apt when all are there.
apt_install() {
  local sudo_cmd=() missing=() p
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q -o DPkg::Lock::Timeout=900
  # Another install under way (a second build on the machine) is waited for,
  # not failed on.
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=900 "${missing[@]}"
}

# The packages, by what needs them. Each script installs the groups it uses;
# scripts/install-deps installs them all.

# The game's build (scripts/play): a compiler, CMake, Ninja, Qt 6 Widgets, and
# the fonts that stand in for the ones the windows were designed with.
APT_GAME=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev
  fonts-liberation fonts-liberation2)
# GoogleTest, for every build with its tests.
APT_GOOGLETEST=(libgtest-dev libgmock-dev)
# The tools the tests call: the launcher's and the metadata's validators, the
# package builder (dpkg-shlibdeps, file), setpriv for runs as an unprivileged
# user, and the manual page's checkers.
APT_TEST_TOOLS=(desktop-file-utils appstream dpkg-dev file util-linux groff-base mandoc)
# The benchmarks: their library and the start-up clock's (BENCHMARKS.md).
APT_BENCH=(libbenchmark-dev libxcb1-dev)
# The system tests (tests/system): the display, keys and windows, the session
# and accessibility buses with Debian's Python bindings to read them, strace,
# mount and setpriv for the faults and the unprivileged starts.
APT_SYSTEM_TESTS=(xvfb xauth xdotool dbus at-spi2-core python3 python3-gi procps strace
  util-linux coreutils)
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
APT_QT_HOST=(qt6-base-dev qt6-base-dev-tools)
APT_QT_WINDOWS=("${APT_QT_HOST[@]}" dpkg-dev xz-utils perl cmake ninja-build
  g++-mingw-w64-x86-64-posix)
# The game for Windows and its installer and zip (scripts/package-windows):
# mingw-w64's objdump and strip for the imports, NSIS, zip, the Liberation
# faces it ships, icoutils and Python for the manifest, ImageMagick for the
# wizard's pictures.
APT_WINDOWS_GAME=(cmake ninja-build util-linux g++-mingw-w64-x86-64-posix
  binutils-mingw-w64-x86-64 "${APT_QT_HOST[@]}" nsis zip fonts-liberation2 icoutils python3
  imagemagick)
# Its play under Wine (tests/system/windows_game_plays_under_wine.py): Wine
# and Debian's fonts for it, the display and xdotool, ImageMagick's
# screenshots, NSIS for a previous version's installer, icoutils for the
# icons, xclip for what the pages copy, setpriv, pgrep and useradd for the
# unprivileged player.
APT_WINDOWS_PLAY=(wine wine64 fonts-wine xvfb xauth xdotool imagemagick python3 util-linux procps
  passwd nsis icoutils xclip fonts-liberation2)
