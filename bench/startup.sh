#!/usr/bin/env bash
# Start-up of the game against the bare reference program, measured from
# outside under Xvfb: the time from launch to the map of the main window, and
# the peak memory (VmHWM) two seconds after launch. The two programs take turns
# run by run, the order swapping every pair, after one unrecorded launch each.
#
#   bench/startup.sh [RUNS]      (default 15 runs of each program)
#
# Environment: ORVANE_BENCH_BUILD (default build-bench), ORVANE_BENCH_DISPLAY
# (a display that runs already, to measure on; unless it is set, the script
# runs again under an Xvfb display of its own, the system tests' one:
# tests/system/harness/display.py), ORVANE_BENCH_PAUSE (seconds between
# launches, default 0.5). Both programs run with a session bus of their own.
# Every run's figures go to startup-runs.txt in the
# build folder; medians and ratios to standard output.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVANE_BENCH_BUILD:-"$here/build-bench"}
runs=${1:-15}
pause=${ORVANE_BENCH_PAUSE:-0.5}
bin="$build/bin"

for program in orvane reference_app map_clock; do
  if [ ! -x "$bin/$program" ]; then
    echo "startup.sh: $bin/$program is missing; build with the bench preset (cmake --preset bench)" >&2
    exit 1
  fi
done
if [ "$runs" -lt 1 ]; then
  echo "startup.sh: RUNS must be at least 1" >&2
  exit 1
fi

if [ -z "${ORVANE_BENCH_DISPLAY:-}" ]; then
  ORVANE_BENCH_DISPLAY=own PYTHONPATH="$here/tests/system" \
    exec /usr/bin/python3 -m harness.display --screen 1280x1024x24 bash "$0" "$@"
fi
[ "$ORVANE_BENCH_DISPLAY" = own ] || export DISPLAY=$ORVANE_BENCH_DISPLAY
display=$DISPLAY

runtime=$(mktemp -d)
bus=
trap '[ -z "$bus" ] || kill "$bus"; rm -rf "$runtime"' EXIT

# A desktop session has its bus, where the game answers a second start: both
# programs run with a session bus of their own.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$runtime/bus-address" 2>/dev/null &
bus=$!
for _ in $(seq 50); do
  [ -s "$runtime/bus-address" ] && break
  sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$runtime/bus-address")
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "startup.sh: dbus-daemon did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

results="$build/startup-runs.txt"
launch() {  # NAME: one launch, its figures appended to the results
  local figures
  figures=$("$bin/map_clock" --settle 2000 "$bin/$1")
  echo "$1 $figures" >>"$results"
  sleep "$pause"
}

# The first launch of each reads the libraries and fonts from disk.
: >"$results"
"$bin/map_clock" --settle 2000 "$bin/orvane" >/dev/null
sleep "$pause"
"$bin/map_clock" --settle 2000 "$bin/reference_app" >/dev/null
sleep "$pause"

for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    launch orvane
    launch reference_app
  else
    launch reference_app
    launch orvane
  fi
done

median() {  # PROGRAM FIELD
  grep "^$1 " "$results" | tr ' ' '\n' | sed -n "s/^$2=//p" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

game_map=$(median orvane map_ms)
ref_map=$(median reference_app map_ms)
game_hwm=$(median orvane hwm_kb)
ref_hwm=$(median reference_app hwm_kb)
game_rss=$(median orvane rss_kb)
ref_rss=$(median reference_app rss_kb)

echo "runs: $runs of each, alternating; pause ${pause} s; display $display; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-28s %12s %12s %8s\n' "median" "orvane" "reference" "ratio"
printf '%-28s %12.1f %12.1f %8.2f\n' "launch to map (ms)" "$game_map" "$ref_map" \
  "$(awk -v a="$game_map" -v b="$ref_map" 'BEGIN { print a / b }')"
printf '%-28s %12.0f %12.0f %8.2f\n' "peak memory at 2 s (kB)" "$game_hwm" "$ref_hwm" \
  "$(awk -v a="$game_hwm" -v b="$ref_hwm" 'BEGIN { print a / b }')"
printf '%-28s %12.0f %12.0f %8.2f\n' "resident memory at 2 s (kB)" "$game_rss" "$ref_rss" \
  "$(awk -v a="$game_rss" -v b="$ref_rss" 'BEGIN { print a / b }')"
# What the game loads at start that the bare program does not.
extra=$(comm -23 <(ldd "$bin/orvane" | awk '{ print $1 }' | sort) \
  <(ldd "$bin/reference_app" | awk '{ print $1 }' | sort) | tr '\n' ' ')
echo "libraries (ldd) the game needs and the reference does not: ${extra:-none}"
echo "every run: $results"
