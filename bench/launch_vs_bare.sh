#!/bin/sh
# Launch to the first drawn level frame: the game against the bare program (bare_launch),
# measured in the same run, turn about, under /usr/bin/time -v. Prints the medians of wall
# seconds, CPU seconds (user + system), peak memory and page faults, and the ratios
# game / bare.
#
#   bench/launch_vs_bare.sh [BUILD_DIR] [RUNS] [WIDTHxHEIGHT]
#
# Needs a display: DISPLAY as set, or a virtual X server (Xvfb) started for the run.
set -eu
build=${1:-build}
runs=${2:-7}
size=${3:-1280x720}
game="$build/doubletake"
bare="$build/bench/bare_launch"
level="$build/generated/levels/magicKingdom/1"
font="$build/generated/fonts/Comfortaa-Regular.ttf"
# The level's pictures as the content holds them (WebP, or PNG in older content).
kind=webp
[ -e "$level/left.$kind" ] || kind=png
for f in "$game" "$bare" "$level/left.$kind" "$level/right.$kind" "$font"; do
    [ -e "$f" ] || { echo "launch_vs_bare: missing $f (build first)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "launch_vs_bare: needs /usr/bin/time (apt-get install time)" >&2; exit 2; }

. "$(dirname "$0")/virtual_display.sh"
work=$(mktemp -d)
cleanup() {
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT
use_display

# The game's store, made by one run first; the bare program reads a row of it.
"$game" --data-dir "$work/data" --scene magicKingdomLevel1 --window-size "$size" --exit-after 0 >/dev/null 2>&1 || true
store="$work/data/prefs.sqlite"

# One run under time -v: "wall cpu peak_kb page_faults".
measure() {
    /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1 || true
    awk -F': ' '
        /Elapsed \(wall clock\)/ { n = split($2, p, ":"); wall = (n == 3 ? p[1] * 3600 + p[2] * 60 + p[3] : p[1] * 60 + p[2]) }
        /User time/ { user = $2 } /System time/ { sys = $2 } /Maximum resident/ { rss = $2 }
        /Minor \(reclaiming a frame\) page faults/ { minor = $2 } /Major \(requiring I\/O\) page faults/ { major = $2 }
        END { printf "%.3f %.3f %d %d\n", wall, user + sys, rss, minor + major }' "$work/time.txt"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

: > "$work/game.txt"
: > "$work/bare.txt"
i=0
while [ "$i" -lt "$runs" ]; do
    measure "$game" --data-dir "$work/data" --scene magicKingdomLevel1 --window-size "$size" --exit-after 0 >> "$work/game.txt"
    measure "$bare" "$level/left.$kind" "$level/right.$kind" "$font" "$store" "$size" >> "$work/bare.txt"
    i=$((i + 1))
done

echo "runs: $runs each, turn about, window $size"
printf '%-6s %8s %8s %10s %8s\n' "" wall_s cpu_s peak_MB faults
for who in game bare; do
    w=$(cut -d' ' -f1 "$work/$who.txt" | median)
    c=$(cut -d' ' -f2 "$work/$who.txt" | median)
    m=$(cut -d' ' -f3 "$work/$who.txt" | median)
    f=$(cut -d' ' -f4 "$work/$who.txt" | median)
    printf '%-6s %8.3f %8.3f %10.1f %8d\n' "$who" "$w" "$c" "$(echo "$m / 1024" | bc -l)" "$f"
    eval "${who}_w=$w ${who}_c=$c ${who}_m=$m ${who}_f=$f"
done
printf 'ratio  %8.2f %8.2f %10.2f %8.2f   (game / bare, medians)\n' \
    "$(echo "$game_w / $bare_w" | bc -l)" "$(echo "$game_c / $bare_c" | bc -l)" "$(echo "$game_m / $bare_m" | bc -l)" \
    "$(echo "$game_f / $bare_f" | bc -l)"
