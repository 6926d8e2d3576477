#!/usr/bin/env bash
# The first opening of Company History, the charts library loaded with it, in
# a game that has just started: RUNS fresh programs for each day count, and
# the median of their times.
#
#   scripts/bench-history-open.sh [RUNS] [DAY...]     (defaults 9, 1095 and 10000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
probe="$build/bench/quarnel_history_first_open"
[ -x "$probe" ] || cmake --build "$build" -j"$(nproc)" --target quarnel_history_first_open >/dev/null
runs="${1:-9}"
shift || true
[ "$#" -gt 0 ] || set -- 1095 10000
for day in "$@"; do
  times="$(for _ in $(seq "$runs"); do "$probe" "$day" 2>/dev/null; done | sort -g | tr '\n' ' ')"
  median="$(echo "$times" | tr ' ' '\n' | grep . | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
  echo "Company History, first opening at day $day: median $median ms (runs: $times)"
done
