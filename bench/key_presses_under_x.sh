#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Real key presses under X, side by side: the program's window and the plain
# window that does the same job, each given the same presses of Right and
# Left (press and release) from the X server through XTEST, in one X
# session of its own. Prints each one's CPU time per press.
#
#   bench/key_presses_under_x.sh build/release/bench/frame_driver [PRESSES] [DELAY_MS] [-- WRAPPER...]
#
# A wrapper runs each driver under it, e.g. for instructions:
#   ... 100 400 -- valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=cg.x.%p
# (a press every 400 ms leaves callgrind's slower window time to repaint).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
driver=$1
presses=${2:-200}
delay=${3:-50}
shift $(($# < 3 ? $# : 3))
[ "${1:-}" = "--" ] && shift
command -v xdotool > /dev/null || { echo "needs xdotool (apt-get install xdotool)" >&2; exit 1; }

run() {
  out=$(mktemp)
  "$@" "$driver" "$mode" "$presses" > "$out" 2> /dev/null &
  pid=$!
  until grep -q ready "$out"; do
    kill -0 "$pid" 2> /dev/null || { echo "$mode: the window did not start" >&2; exit 1; }
    sleep 0.1
  done
  # Ten to warm up, then the counted ones: Right, Left, Right, ...
  keys=$(awk -v n=$((presses + 10)) 'BEGIN { for (i = 0; i < n; i++) printf "%s ", (i % 2 ? "Left" : "Right") }')
  # shellcheck disable=SC2086
  xdotool key --delay "$delay" $keys
  wait "$pid"
  printf '%s: ' "$mode"
  grep -v ready "$out"
  rm -f "$out"
}

session() {
  for mode in xkeys xkeys-floor xkeys xkeys-floor; do
    run "$@"
  done
}
if [ -z "${DISPLAY:-}" ] || [ "${QT_QPA_PLATFORM:-}" != xcb ]; then
  exec "$here/../tests/support/with_x_session.sh" "$0" "$driver" "$presses" "$delay" -- "$@"
fi
session "$@"
