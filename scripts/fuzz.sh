#!/usr/bin/env bash
# Builds each fuzz target in fuzz/ with clang's libFuzzer and runs it for the
# given number of seconds (30 unless told) on a copy of its seed corpus.
# A crash stops the run and leaves the input that caused it in build-fuzz/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
mkdir -p "$out"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I "$root")

build_and_run() {
  local name="$1"
  shift
  clang++ "${flags[@]}" "$root/fuzz/${name}_fuzz.cpp" "$@" -o "$out/${name}_fuzz"
  rm -rf "$out/corpus-$name"
  cp -r "$root/fuzz/corpus/$name" "$out/corpus-$name"
  (cd "$out" && "./${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 "corpus-$name")
}

build_and_run numbers "$root/state/numbers.cpp"
build_and_run savefile "$root/state/save_game.cpp" "$root/state/file_kind.cpp" "$root/state/game_state.cpp" \
  "$root/state/value.cpp" "$root/state/numbers.cpp" "$root/state/statement_log.cpp"
