# What the package tests share about a game they start in the background,
# sourced by each of them:
#
#   source "$(dirname "$0")/running_game.sh"
#
# It defines
#
#   wait_while_running PID TENTHS [TEST...]
#       waits while the process PID runs, for at most TENTHS tenths of a
#       second, until the command TEST... succeeds (without one, the whole
#       time); succeeds when PID still runs at the end
#   end_game PID WHAT OUTPUT
#       ends the game PID, which should still run; when it has ended by
#       itself, says through the caller's `fail` that WHAT ended at once, with
#       its exit status and what it wrote to the file OUTPUT
# shellcheck shell=bash

wait_while_running() {
  local pid=$1 tenths=$2 tries=0
  shift 2
  while kill -0 "$pid" 2> /dev/null && [ "$tries" -lt "$tenths" ] && ! { [ $# -gt 0 ] && "$@"; }; do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill -0 "$pid" 2> /dev/null
}

end_game() {
  local pid=$1 what=$2 output=$3 status=0
  if kill -0 "$pid" 2> /dev/null; then
    kill "$pid"
    wait "$pid" 2> /dev/null || true
  else
    wait "$pid" || status=$?
    fail "$what ended at once with status $status: $(cat "$output")"
  fi
}
