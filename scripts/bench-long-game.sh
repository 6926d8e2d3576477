#!/usr/bin/env bash
# A long game's memory: a busy company (201 young cheap shareware listings, a
# statement line each a day, about 5 KB) is played to each given day, then its
# statement window is shown, the game saved, autosaved and opened again, each
# step in a program of its own under /usr/bin/time. Prints the step's own time
# and the program's peak memory (the played game included).
#
#   scripts/bench-long-game.sh [DAY...]     (default: 1095 10000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
probe="$build/bench/quarnel_long_game_probe"
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 1; }
[ -x "$probe" ] || cmake --build "$build" -j"$(nproc)" --target quarnel_long_game_probe >/dev/null
[ "$#" -gt 0 ] || set -- 1095 10000

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# One step: its own line, then the wall time and peak of the whole program.
step() {
  /usr/bin/time -f "%e s, %M KiB" -o "$work/time" "$probe" "$@" || echo "  (failed)"
  echo "  whole program: $(cat "$work/time")"
}
for day in "$@"; do
  step "$day" play
  step "$day" statement
  step "$day" save "$work/game.json"
  echo "  file: $(stat -c %s "$work/game.json") bytes"
  step open "$work/game.json"
  step "$day" autosave
done
