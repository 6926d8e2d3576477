#!/usr/bin/env bash
# Builds the rules and window tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in their own folder and runs them; any report
# fails the run. Expects the packages of install-deps.sh --tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQUARNEL_SANITIZE=ON -DQUARNEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quarnel_rules_tests quarnel_ui_tests
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
"$build/tests/quarnel_rules_tests" --gtest_brief=1
QT_QPA_PLATFORM=offscreen "$build/tests/quarnel_ui_tests" --gtest_brief=1
