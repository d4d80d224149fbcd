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
