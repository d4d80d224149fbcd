#!/usr/bin/env bash
# Checks the installed program and its Debian package.
#
#   test_install.sh CHECK BUILD_DIR SOURCE_DIR [PREFIX_ROOT]
#
# CHECK is one of:
#   install   installs BUILD_DIR into PREFIX_ROOT/usr (the fixture the next four use)
#   layout    the program's folder, the command, the launcher, the icons, the manual
#             page and the package's documents are in place
#   command   the command starts the real program, which keeps its journal in the
#             user's data folder when its own folder is read-only
#   desktop   desktop-file-validate accepts the launcher
#   appstream appstreamcli accepts the metadata and finds its launcher
#   package   cpack -G DEB builds a package with the right contents and dependencies
#   former    installed under /usr and run as root, the program keeps its journal in
#             root's data folder and moves there the one an earlier version left in
#             its folder (as root, in a mount namespace of its own with a fresh /usr/local)
#
# Exits 77 (reported as skipped) when a tool the check needs is missing;
# scripts/install-deps installs them all.
set -euo pipefail
source "$(dirname "$0")/running_game.sh"

check=$1
build=$2
source=$3
root=${4:-}

readonly pictures=(board3 board2 YellowB WhiteB YellowBK WhiteBk YellowR WhiteR YellowRK WhiteRK)
# Each picture, and its drawings for 125, 150 and 200 per cent beside it.
images=()
for picture in "${pictures[@]}"; do
  images+=("$picture.bmp" "$picture-125.bmp" "$picture-150.bmp" "$picture-200.bmp")
done
readonly images
readonly icon_sizes=(48 128 256)

source "$(dirname "$0")/checks.sh"
need_tool() {
  if ! command -v "$1" > /dev/null; then
    echo "SKIPPED: $1 is not installed ($2 provides it; scripts/install-deps installs it)"
    exit 77
  fi
}

# Width and height of a PNG, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

check_layout() {
  local usr=$root/usr
  local folder=$usr/lib/games/orvane

  [ -f "$folder/orvane" ] && [ ! -L "$folder/orvane" ] && [ -x "$folder/orvane" ] ||
    fail "lib/games/orvane/orvane is not an executable file"
  for image in "${images[@]}"; do
    cmp -s "$source/images/$image" "$folder/$image" ||
      fail "lib/games/orvane/$image differs or is missing"
  done
  local expected actual
  expected=$(printf '%s\n' orvane "${images[@]}" | sort)
  actual=$(ls -A "$folder" | sort)
  [ "$expected" = "$actual" ] ||
    fail "lib/games/orvane holds other files: $(echo "$actual" | tr '\n' ' ')"

  # The translations, in the package's data folder, which the installed
  # program finds from its own: --help answers in German under LANGUAGE=de.
  local languages=(de fr es ca it nl pl pt_BR ru)
  expected=$(printf 'orvane_%s.qm\n' "${languages[@]}" | sort)
  actual=$(ls -A "$usr/share/games/orvane/translations" 2>/dev/null | sort)
  [ "$expected" = "$actual" ] ||
    fail "share/games/orvane/translations holds $(echo "$actual" | tr '\n' ' ')"
  env -u LC_ALL LANG=C.UTF-8 LANGUAGE=de "$usr/games/orvane" --help | grep -q '^Aufruf: orvane' ||
    fail "the installed program does not answer --help in German under LANGUAGE=de"
  env -u LANGUAGE LC_ALL=C "$usr/games/orvane" --help | grep -q '^Usage: orvane' ||
    fail "the installed program does not answer --help in English under LC_ALL=C"

  [ -L "$usr/games/orvane" ] || fail "games/orvane is not a symbolic link"
  [ "$(readlink -f "$usr/games/orvane")" = "$(readlink -f "$folder/orvane")" ] ||
    fail "games/orvane does not lead to lib/games/orvane/orvane"
  case $(readlink "$usr/games/orvane") in
    /*) fail "games/orvane points to an absolute path: the prefix could not move" ;;
  esac
  [ ! -e "$usr/bin/orvane" ] && [ ! -e "$usr/lib/orvane" ] ||
    fail "the old places bin/orvane or lib/orvane are still installed"

  # The manual page and the package's documents, compressed as Debian's tools
  # expect: no name or time stamp in the gzip header (bytes 4-7 are the time).
  local manual=$usr/share/man/man6/orvane.6.gz
  local changelog=$usr/share/doc/orvane/changelog.gz
  for packed in "$manual" "$changelog"; do
    if [ -f "$packed" ]; then
      gzip -t "$packed" || fail "$packed is not a sound gzip file"
      [ "$(od -An -tu1 -j4 -N4 "$packed" | tr -s ' ')" = " 0 0 0 0" ] ||
        fail "$packed carries a time stamp (gzip -n)"
    else
      fail "$packed is missing"
    fi
  done
  [ -f "$manual" ] && ! cmp -s <(gzip -dc "$manual") "$source/app/orvane.6" &&
    fail "the installed manual page is not app/orvane.6"
  [ -f "$usr/share/doc/orvane/copyright" ] || fail "share/doc/orvane/copyright is missing"
  [ -f "$usr/share/lintian/overrides/orvane" ] || fail "share/lintian/overrides/orvane is missing"

  local desktop=$usr/share/applications/orvane.desktop
  [ -f "$desktop" ] || fail "share/applications/orvane.desktop is missing"
  [ -f "$usr/share/metainfo/org.example.orvane.metainfo.xml" ] ||
    fail "share/metainfo/org.example.orvane.metainfo.xml is missing"

  # The launcher's command and icon are the ones installed.
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$exec" = orvane ] || fail "the launcher runs '$exec', not orvane (found in games/ on the PATH)"
  [ "$icon" = orvane ] || fail "the launcher's icon is '$icon', not orvane"
  for size in "${icon_sizes[@]}"; do
    local png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [ -f "$png" ]; then
      [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
    else
      fail "$png is missing"
    fi
  done
  [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the scalable icon is missing"
  finish
}

check_command() {
  # An install of its own, in a folder any user can read, so that the program
  # can run as an unprivileged user whose program folder is read-only.
  work=$(mktemp -d)
  trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
  chmod 755 "$work"
  cmake --install "$build" --prefix "$work/usr" > /dev/null
  mkdir -p "$work/home" "$work/data" "$work/run"
  chmod 700 "$work/run"

  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    need_tool setpriv util-linux
    chown nobody:nogroup "$work/home" "$work/data" "$work/run"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  else
    chmod a-w "$work/usr/lib/games/orvane"
  fi

  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
    "${as_user[@]}" "$work/usr/games/orvane" > "$work/output" 2>&1 &
  local pid=$!

  # The program picks its journal's folder while it starts: with its own
  # folder read-only, it makes the user's data folder for it.
  local journal_folder=$work/data/Orvane
  if wait_while_running "$pid" 300 test -d "$journal_folder"; then
    [ "$(readlink "/proc/$pid/exe")" = "$work/usr/lib/games/orvane/orvane" ] ||
      fail "the command runs $(readlink "/proc/$pid/exe"), not lib/games/orvane/orvane"
    [ -d "$journal_folder" ] || fail "no journal folder in the user's data folder"
  fi
  end_game "$pid" "the program" "$work/output"
  [ -z "$(ls -A "$work/usr/lib/games/orvane" | grep -v -x -e orvane -e '.*\.bmp')" ] ||
    fail "the program wrote into its read-only folder"
  finish
}

check_desktop() {
  need_tool desktop-file-validate desktop-file-utils
  desktop-file-validate "$root/usr/share/applications/orvane.desktop" || fail "desktop-file-validate"
  finish
}

check_appstream() {
  need_tool appstreamcli appstream
  appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.orvane.metainfo.xml" ||
    fail "appstreamcli validate"
  # The tree as a whole: the metadata's launcher is found beside it.
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
  finish
}

check_package() {
  need_tool dpkg-deb dpkg
  need_tool dpkg-shlibdeps dpkg-dev
  need_tool file file
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
    finish
  fi
  local debs=("$work"/orvane_*.deb)
  [ -f "${debs[0]}" ] || { fail "no orvane_*.deb in $(ls "$work")"; finish; }
  local deb=${debs[0]}
  local program_version
  program_version=$(sed -n 's/^project(Orvane VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")

  [ "$(dpkg-deb -f "$deb" Package)" = orvane ] || fail "package name"
  # The program's version, or a snapshot of it (the source package's build).
  local version
  version=$(dpkg-deb -f "$deb" Version)
  case $version in
    "$program_version" | "$program_version"+git*) ;;
    *) fail "version $version is not $program_version or a snapshot of it" ;;
  esac
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"

  # The declared dependencies, names only.
  local depends
  depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/|.*//; s/ //g' | sort -u)
  for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins \
    fonts-liberation2 qt6-translations-l10n; do
    grep -q -x -- "$package" <<< "$depends" || fail "Depends lacks $package: $(echo $depends)"
  done
  dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6 (>= 6' ||
    fail "Depends gives no least version of Qt 6 Widgets"

  # Recommended: the browser's launcher, and Qt's Wayland platform plugin,
  # which a Wayland session without XWayland needs and no other does.
  local recommends
  recommends=$(dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | sort -u)
  for package in xdg-utils qt6-wayland; do
    grep -q -x -- "$package" <<< "$recommends" ||
      fail "Recommends lacks $package: $(echo $recommends)"
  done
  ! grep -q -x qt6-wayland <<< "$depends" ||
    fail "Depends names qt6-wayland, which X11 and XWayland sessions do without"
  # The package recommended is the plugin of the very Qt the program links:
  # Debian ties it to the Qt's private interface, qt6-base-abi (= version).
  need_tool apt-cache apt
  local qt_version abi
  qt_version=$(dpkg-query -W -f '${Version}' libqt6gui6 | sed 's/[+-].*//')
  abi=$(apt-cache show --no-all-versions qt6-wayland 2> /dev/null | sed -n 's/^Depends: //p' |
        tr ',' '\n' | sed -n 's/^ *qt6-base-abi (= \(.*\))$/\1/p')
  [ -n "$qt_version" ] && [ "$abi" = "$qt_version" ] ||
    fail "qt6-wayland here is built for Qt '${abi:-unknown to apt}', the program links Qt $qt_version"

  # Contents: every file with its mode (and a link's target), nothing more.
  local expected=("-rwxr-xr-x /usr/lib/games/orvane/orvane"
                  "lrwxrwxrwx /usr/games/orvane -> ../lib/games/orvane/orvane"
                  "-rw-r--r-- /usr/share/man/man6/orvane.6.gz"
                  "-rw-r--r-- /usr/share/doc/orvane/copyright"
                  "-rw-r--r-- /usr/share/doc/orvane/changelog.gz"
                  "-rw-r--r-- /usr/share/lintian/overrides/orvane"
                  "-rw-r--r-- /usr/share/applications/orvane.desktop"
                  "-rw-r--r-- /usr/share/metainfo/org.example.orvane.metainfo.xml"
                  "-rw-r--r-- /usr/share/icons/hicolor/scalable/apps/orvane.svg")
  for image in "${images[@]}"; do
    expected+=("-rw-r--r-- /usr/lib/games/orvane/$image")
  done
  for language in de fr es ca it nl pl pt_BR ru; do
    expected+=("-rw-r--r-- /usr/share/games/orvane/translations/orvane_$language.qm")
  done
  for size in "${icon_sizes[@]}"; do
    expected+=("-rw-r--r-- /usr/share/icons/hicolor/${size}x${size}/apps/orvane.png")
  done
  local wanted actual
  wanted=$(printf '%s\n' "${expected[@]}" | sort)
  actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); $2 = $3 = $4 = $5 = ""; print }' |
           sed 's/  */ /g; s/ $//' | sort)
  if [ "$wanted" != "$actual" ]; then
    diff <(echo "$wanted") <(echo "$actual") | grep '^[<>]' | sed 's/^</missing:/; s/^>/extra:  /' >&2
    fail "the package's files differ from the install layout"
  fi

  # The package owns what it installs and no more: root's journal lives in
  # root's data folder, so no maintainer script removes files dpkg does not
  # know.
  local script
  for script in preinst postinst prerm postrm; do
    dpkg-deb -I "$deb" "$script" > /dev/null 2>&1 && fail "the package carries a $script"
  done

  # The changelog is Debian's own format, this version's entry on top.
  dpkg-deb -x "$deb" "$work/tree"
  if command -v dpkg-parsechangelog > /dev/null; then
    gzip -dc "$work/tree/usr/share/doc/orvane/changelog.gz" > "$work/changelog"
    [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
      fail "share/doc/orvane/changelog.gz does not begin with the package's version $version"
  fi
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$work/tree/usr/share/doc/orvane/copyright" || fail "the copyright file is not in the machine-readable format"

  # The packaged program carries no debugging symbols and no run path.
  file "$work/tree/usr/lib/games/orvane/orvane" | grep -q ', stripped' || fail "the program is not stripped"
  if readelf -d "$work/tree/usr/lib/games/orvane/orvane" 2> /dev/null | grep -q -E 'RPATH|RUNPATH'; then
    fail "the program carries a run path"
  fi
  finish
}


# Starts the installed command as the user `as` (root or nobody) with the
# data folder $2, waits until the journal $3 exists or the program has had
# 30 s, and ends it.
run_until_journal() {
  local as=$1 data=$2 journal=$3 output=$work/output
  local as_user=()
  [ "$as" = root ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$work/run" \
    QT_QPA_PLATFORM=offscreen "${as_user[@]}" /usr/local/games/orvane > "$output" 2>&1 &
  local pid=$!
  # A journal there already: the program is given the time to start on it.
  [ -f "$journal" ] && sleep 3
  wait_while_running "$pid" 300 test -f "$journal" || true
  end_game "$pid" "the program" "$output"
}

check_former() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the former journal's move is root's (it needs a mount namespace of its own)"
    exit 77
  fi
  need_tool unshare util-linux
  need_tool setpriv util-linux
  if [ "${ORVANE_IN_OWN_MOUNTS:-}" != 1 ]; then
    ORVANE_IN_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" former "$build" "$source"
  fi
  mount -t tmpfs tmpfs /usr/local
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  chmod 755 "$work"
  cmake --install "$build" --prefix /usr/local > /dev/null
  local folder=/usr/local/lib/games/orvane root_data=$work/root-data
  mkdir -p "$work/home" "$work/run" "$work/nobody-data"
  chmod 700 "$work/run"
  chown nobody:nogroup "$work/nobody-data"
  local seed=$' 69 \r\n\r\n 5 \r\n 1 \r\n\r\n\r\n 5 \r\n 1 \r\n'
  local move=$' 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 18 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n'
  printf '%s' "$seed$seed$move" > "$work/former"
  cp "$work/former" "$folder/LastMove.dat"
  printf '4242\n' > "$folder/LastMove.dat.lock"

  # Another user leaves root's journal where it is and takes none of it.
  chown -R nobody:nogroup "$work/run"
  run_until_journal nobody "$work/nobody-data" "$work/nobody-data/Orvane/LastMove.dat.lock"
  cmp -s "$work/former" "$folder/LastMove.dat" || fail "another user's start changed root's journal"
  [ ! -e "$work/nobody-data/Orvane/LastMove.dat" ] || fail "another user's start took root's journal"
  chown -R root:root "$work/run"

  # Root's first start moves it, with nothing left in the program's folder.
  run_until_journal root "$root_data" "$root_data/Orvane/LastMove.dat"
  cmp -s "$work/former" "$root_data/Orvane/LastMove.dat" ||
    fail "root's journal is not the one the earlier version left"
  [ -z "$(ls -A "$folder" | grep -v -x -e orvane -e '.*\.bmp')" ] ||
    fail "the program's folder still holds $(ls -A "$folder" | grep -v -x -e orvane -e '.*\.bmp' | tr '\n' ' ')"

  # A later one beside root's journal never replaces it: it stays.
  printf '%s' "$seed$seed" > "$work/second"
  cp "$work/second" "$folder/LastMove.dat"
  run_until_journal root "$root_data" "$root_data/Orvane/LastMove.dat"
  cmp -s "$work/former" "$root_data/Orvane/LastMove.dat" || fail "root's journal was overwritten"
  cmp -s "$work/second" "$folder/LastMove.dat" || fail "the second journal did not stay where it was"
  finish
}

case $check in
  install)
    rm -rf "$root"
    cmake --install "$build" --prefix "$root/usr" > /dev/null
    echo "installed into $root/usr"
    ;;
  layout) check_layout ;;
  command) check_command ;;
  desktop) check_desktop ;;
  appstream) check_appstream ;;
  package) check_package ;;
  former) check_former ;;
  *)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
