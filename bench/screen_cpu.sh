#!/bin/sh
# The CPU a screen of the game costs while it runs in the real window: the game is started at
# SCENE on a fresh data folder (so first-visit tutorials show), left WARM seconds to settle,
# then its user + system time over SECONDS is read from /proc and printed as a share of one
# core, with the frames it ran and drew.
#
#   bench/screen_cpu.sh SCENE [BUILD_DIR] [WIDTHxHEIGHT] [SECONDS] [WARM] [-- GAME_ARGS...]
#
# Needs a display: DISPLAY as set, or a virtual X server (Xvfb) started for the run.
set -eu
scene=$1
build=${2:-build}
size=${3:-1280x720}
seconds=${4:-10}
warm=${5:-4}
shift $(($# < 5 ? $# : 5))
[ "${1:-}" = "--" ] && shift
game="$build/doubletake"
[ -x "$game" ] || { echo "screen_cpu: missing $game (build first)" >&2; exit 2; }

. "$(dirname "$0")/virtual_display.sh"
work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT
use_display

"$game" --data-dir "$work/data" --scene "$scene" --window-size "$size" "$@" >"$work/log.txt" 2>&1 &
pid=$!
sleep "$warm"
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
frames=$(grep -o '[0-9]* frames run, [0-9]* drawn' "$work/log.txt" | tail -1 || true)
printf '%s at %s: %.1f%% of a core over %s s (%s in the whole run)\n' "$scene" "$size" \
    "$(echo "($after - $before) * 100 / $hz / $seconds" | bc -l)" "$seconds" "${frames:-frames not logged}"
