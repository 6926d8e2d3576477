#!/usr/bin/env bash
# Installs what is missing (the game's packages and the test tools), builds
# the game, the tests and the benchmarks (a compiler warning is an error), and
# runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" --tests
QUARNEL_WERROR=ON "$root/scripts/build.sh"
cd "${BUILD_DIR:-$root/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j"$(nproc)"
