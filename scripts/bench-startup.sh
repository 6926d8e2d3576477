#!/usr/bin/env bash
# Start-up to the first paint: the game against a bare Qt Widgets window (one
# main window with a menu bar), each ending at its first paint. Pairs of runs
# alternate; each run starts the program STARTS times in a row under
# /usr/bin/time, for wall time to the millisecond and the peak memory of the
# largest single start. Prints medians and the median of the pairwise ratios.
#
#   scripts/bench-startup.sh [--xvfb] [RUNS] [STARTS]     (defaults 7 and 10)
#
# Offscreen by default (Qt's offscreen platform); --xvfb runs both on a
# virtual X screen instead (started once, not counted).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

if [ "${1:-}" = "--xvfb" ]; then
  shift
  command -v xvfb-run >/dev/null || { echo "missing xvfb-run: run scripts/install-deps.sh --tests" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 1024x768x24" env QUARNEL_BENCH_SCREEN=xvfb "$0" "$@"
fi
runs="${1:-7}"
starts="${2:-10}"
screen="${QUARNEL_BENCH_SCREEN:-offscreen}"
[ "$screen" = offscreen ] && export QT_QPA_PLATFORM=offscreen
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 1; }

game="${GAME:-$build/quarnel_first_paint}"  # GAME=another build's probe compares builds
bare="$build/bench/bare_qt_window"
if [ ! -x "$game" ] || [ ! -x "$bare" ]; then
  cmake --build "$build" -j"$(nproc)" --target quarnel_first_paint bare_qt_window >/dev/null
fi

# One run: STARTS starts of a program; prints "seconds-per-start peak-KiB".
run() {
  /usr/bin/time -f "%e %M" -o "$work/time" sh -c 'for i in $(seq "$1"); do "$2" >/dev/null 2>&1; done' sh "$starts" "$1"
  awk -v n="$starts" '{ printf "%.4f %d\n", $1 / n, $2 }' "$work/time"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run "$game" >/dev/null  # warm-up: libraries and files into the cache
run "$bare" >/dev/null
for _ in $(seq "$runs"); do
  read -r gt gm < <(run "$game")
  read -r bt bm < <(run "$bare")
  echo "$gt $gm $bt $bm" >>"$work/runs"
done

col() { awk -v c="$1" '{ print $c }' "$work/runs" | median; }
ratio() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/runs" | median; }
echo "Each run: game s a start, game peak KiB, bare s a start, bare peak KiB"
sed 's/^/  /' "$work/runs"
echo "Start to first paint ($screen), $runs runs of $starts starts each; medians:"
printf "  %-14s %10s %12s\n" "" "ms a start" "peak MiB"
printf "  %-14s %10.1f %12.1f\n" "game" "$(col 1 | awk '{ print $1 * 1000 }')" "$(col 2 | awk '{ print $1 / 1024 }')"
printf "  %-14s %10.1f %12.1f\n" "bare Qt window" "$(col 3 | awk '{ print $1 * 1000 }')" "$(col 4 | awk '{ print $1 / 1024 }')"
printf "  %-14s %10.2f %12.2f\n" "game / bare" "$(ratio 1 3)" "$(ratio 2 4)"
