#!/usr/bin/env bash
# Configures and builds the game in build/ (or $BUILD_DIR). With
# QUARNEL_WERROR=ON in the environment a compiler warning fails the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUARNEL_WERROR="${QUARNEL_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"
