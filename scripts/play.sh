#!/usr/bin/env bash
# Installs what the game is missing, builds the game alone (Release, in
# build-release/ or $BUILD_DIR) and starts it with the arguments given, as
# `scripts/play.sh my-game.json` or `scripts/play.sh --help`. Tests are built
# by scripts/test.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-release}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUARNEL_BUILD_TESTS=OFF -DQUARNEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quarnelgame
exec "$build/quarnelgame" "$@"
