#!/usr/bin/env bash
# Checks the program's command line and its manual page.
#
#   test_command_line.sh CHECK PROGRAM SOURCE_DIR VERSION
#
# CHECK is one of:
#   options  --help, --version and wrong options are answered without a display
#            and without touching the journal; Qt's own options still start the game
#   manual   app/orvane.6 formats without a warning and names this version
#
# Exits 77 (reported as skipped) when a tool the check needs is missing.
set -euo pipefail
source "$(dirname "$0")/running_game.sh"

check=$1
program=$2
source=$3
version=$4

source "$(dirname "$0")/checks.sh"

check_options() {
  # The program alone in a folder it may write, so a journal or its lock would
  # be made right there; no display, and Qt's default platform needs one.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/program" "$work/data" "$work/run"
  chmod 700 "$work/run"
  cp "$program" "$work/program/orvane"
  run() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= HOME="$work" XDG_DATA_HOME="$work/data" \
      XDG_RUNTIME_DIR="$work/run" "$work/program/orvane" "$@"
  }

  # arguments | exit status | standard output (extended regex, "" = empty) | standard error
  local cases=(
    "--version|0|^Orvane ${version//./\\.}\$|"
    "-v|0|^Orvane ${version//./\\.}\$|"
    "--help|0|^Usage: orvane \\[options\\]|"
    "-h|0|--version|"
    "-help|0|--help|"
    "-platform offscreen -style fusion --version|0|^Orvane ${version//./\\.}\$|"
    "--platform=offscreen --version|0|^Orvane |"
    "-reverse -session some-id -qwindowtitle Board --help|0|^Usage:|"
    "--bogus|2||Unknown option 'bogus'"
    "-x|2||Unknown option 'x'"
    "--version --bogus|2||Unknown option 'bogus'"
    "-platform|2||Missing value after '-platform'"
    "game.dat|2||unexpected argument 'game.dat'"
    "--help=yes|2||"
  )
  local entry args expected_status out_pattern err_pattern status
  for entry in "${cases[@]}"; do
    IFS='|' read -r args expected_status out_pattern err_pattern <<< "$entry"
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    run $args > "$work/out" 2> "$work/err" || status=$?
    [ "$status" -eq "$expected_status" ] ||
      fail "orvane $args: exit status $status, not $expected_status: $(cat "$work/err")"
    if [ -z "$out_pattern" ]; then
      [ ! -s "$work/out" ] || fail "orvane $args printed on standard output: $(cat "$work/out")"
    else
      grep -q -E -e "$out_pattern" "$work/out" ||
        fail "orvane $args: standard output lacks /$out_pattern/: $(cat "$work/out")"
    fi
    if [ "$expected_status" -eq 0 ]; then
      [ ! -s "$work/err" ] || fail "orvane $args printed on standard error: $(cat "$work/err")"
    else
      [ -s "$work/err" ] || fail "orvane $args gave no message on standard error"
      [ -z "$err_pattern" ] || grep -q -F -e "$err_pattern" "$work/err" ||
        fail "orvane $args: standard error lacks '$err_pattern': $(cat "$work/err")"
      grep -q -F -e "orvane --help" "$work/err" ||
        fail "orvane $args: the message does not point to --help"
    fi
  done
  # No windowing system to start: one line saying what is missing, exit
  # status 1, never Qt's abort. Qt's Wayland plugin is there or not (it is its
  # own package); the line says which.
  local wayland_line="no X11 or Wayland display to open a window on"
  if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so > /dev/null 2>&1; then
    wayland_line='the Qt platform plugin "wayland" could not be loaded: it is not installed (the package qt6-wayland brings it)'
  fi
  # setting | arguments | the line
  local windowless=(
    "QT_QPA_PLATFORM=||orvane: there is no X11 or Wayland display to open a window on (Qt's platform plugin \"xcb\" found none to connect to)."
    "QT_QPA_PLATFORM=|--start-as-player|orvane: there is no X11 or Wayland display to open a window on"
    "QT_QPA_PLATFORM=|-platform nosuchplugin|orvane: the Qt platform plugin \"nosuchplugin\" could not be loaded: there is no such plugin (there are: "
    "QT_QPA_PLATFORM=nosuchplugin||orvane: the Qt platform plugin \"nosuchplugin\" could not be loaded: there is no such plugin"
    "QT_QPA_PLATFORM=wayland||$wayland_line"
  )
  local setting line
  for entry in "${windowless[@]}"; do
    IFS='|' read -r setting args line <<< "$entry"
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY "$setting" HOME="$work" XDG_DATA_HOME="$work/data" \
      XDG_RUNTIME_DIR="$work/run" "$work/program/orvane" $args > "$work/out" 2> "$work/err" ||
      status=$?
    [ "$status" -eq 1 ] || fail "orvane $args with $setting and no display: exit status $status, not 1"
    [ ! -s "$work/out" ] || fail "orvane $args with $setting printed on standard output: $(cat "$work/out")"
    [ "$(grep -c -v -e '^error: XDG_RUNTIME_DIR' "$work/err")" -eq 1 ] && grep -q -F -e "$line" "$work/err" ||
      fail "orvane $args with $setting and no display: not the one line '$line': $(cat "$work/err")"
  done
  rm -f "$work/program/LastMove.dat" "$work/program/LastMove.dat.lock"
  # In the player's language, loaded before there is an application: German
  # throughout, the plugin's name as Qt gave it.
  cp -r "$(dirname "$program")/translations" "$work/program/translations"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8 \
    QT_QPA_PLATFORM=nosuchplugin HOME="$work" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    "$work/program/orvane" > "$work/out" 2> "$work/err" || status=$?
  line='orvane: das Qt-Plattform-Plugin „nosuchplugin“ konnte nicht geladen werden: Ein solches Plugin gibt es nicht'
  if [ "$status" -ne 1 ] || ! grep -q -F -e "$line" "$work/err"; then
    fail "orvane in German with no such plugin: not the line '$line': $(cat "$work/err")"
  fi
  rm -rf "$work/program/translations" "$work/program/LastMove.dat" "$work/program/LastMove.dat.lock"

  # An option is quoted with its control characters escaped, as message
  # boxes' texts are logged: an escape sequence never reaches the terminal.
  status=0
  run $'--\e[31mred\a' > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "an option with escape sequences: exit status $status, not 2"
  grep -q -F -e "Unknown option '\\x1b[31mred\\x07'" "$work/err" ||
    fail "an option with escape sequences is not quoted escaped: $(od -c "$work/err" | head -5)"
  ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err" ||
    fail "standard error holds control characters: $(od -c "$work/err" | head -5)"

  # Answering made nothing: no journal, no lock, no probe, no data folder.
  [ "$(ls -A "$work/program")" = orvane ] ||
    fail "answering the command line wrote into the program's folder: $(ls -A "$work/program" | tr '\n' ' ')"
  [ -z "$(ls -A "$work/data")" ] || fail "answering the command line made $(ls -A "$work/data")"

  # An answer that cannot be written is an error, not a success.
  local target
  for target in /dev/full closed; do
    for args in --help --version; do
      status=0
      if [ "$target" = closed ]; then
        run $args >&- 2> "$work/err" || status=$?
      else
        run $args > "$target" 2> "$work/err" || status=$?
      fi
      [ "$status" -eq 1 ] || fail "orvane $args with standard output $target: exit status $status, not 1"
      grep -q -E '^orvane: cannot write to standard output: .+' "$work/err" ||
        fail "orvane $args with standard output $target: no error line: $(cat "$work/err")"
    done
  done

  # A program folder whose name is not valid UTF-8 (an archive unpacked with
  # Latin-1 names) is still the program's folder: the lock goes there, and
  # nothing into the folder the game was started from.
  local latin1
  latin1="$work/$(printf 'caf\xe9')"
  mkdir -p "$latin1"
  cp "$program" "$latin1/orvane"
  # The game's runtime folder (where it answers second starts) is not the
  # folder it is started from.
  mkdir "$work/start"
  (cd "$work/start" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen "$latin1/orvane" > "$work/out" 2>&1) &
  local latin1_pid=$!
  wait_while_running "$latin1_pid" 50 test -e "$latin1/LastMove.dat.lock" || true
  [ -e "$latin1/LastMove.dat.lock" ] ||
    fail "from a folder named caf\\xe9 the game did not keep its lock there: $(ls -A "$latin1" | tr '\n' ' ')"
  [ -z "$(ls -A "$work/start")" ] ||
    fail "from a folder named caf\\xe9 the game wrote into the folder it was started from: $(ls -A "$work/start")"
  [ -z "$(ls -A "$work/data")" ] || fail "from a folder named caf\\xe9 the game used its data folder"
  pkill -P "$latin1_pid" 2> /dev/null || true
  kill "$latin1_pid" 2> /dev/null || true
  wait "$latin1_pid" 2> /dev/null || true

  # With Qt's own options the game starts: still running after its start-up
  # (a refused option ends it at once), until it is ended here.
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= HOME="$work" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/run" "$work/program/orvane" -platform offscreen -style fusion \
    > "$work/out" 2>&1 &
  local pid=$!
  wait_while_running "$pid" 20 || true
  end_game "$pid" "orvane -platform offscreen -style fusion" "$work/out"
  finish
}

check_manual() {
  local page=$source/app/orvane.6
  if ! command -v groff > /dev/null; then
    echo "SKIPPED: groff is not installed (groff-base provides it; scripts/install-deps installs it)"
    exit 77
  fi
  local warnings
  warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff could not format $page"
  [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
  if command -v mandoc > /dev/null; then
    warnings=$(mandoc -T lint -W warning "$page" 2>&1) || true
    [ -z "$warnings" ] || fail "mandoc warns about $page: $warnings"
  fi
  grep -q -E "^\\.TH ORVANE 6 .*\"Orvane ${version//./\\.}\"" "$page" ||
    fail "the manual page's title line does not name Orvane $version: $(grep '^\.TH' "$page")"
  # Every option the program lists is described on the page.
  local option
  for option in --help --version -platform -style; do
    grep -q -F -e "${option//-/\\-}" "$page" || fail "the manual page does not describe $option"
  done
  finish
}

case $check in
  options) check_options ;;
  manual) check_manual ;;
  *)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
