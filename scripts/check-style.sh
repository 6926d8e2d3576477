#!/usr/bin/env bash
# Checks the code's style: every C++ file in the project's clang-format style
# (.clang-format), and clang-tidy (.clang-tidy) clean on the rules, the
# windows and app/, every warning an error. Needs the compile commands of a
# build (scripts/build.sh writes them). Expects the packages of
# install-deps.sh --tests.
#
# To put a tree in style:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cd "$root"

echo "clang-format:"
find app bench charts core fuzz market platform products sales staff state tests tools \
  -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror
echo "  every file in style"

if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: build first (scripts/build.sh)" >&2
  exit 2
fi
echo "clang-tidy:"
# The compiler's own warnings are the test build's to report (-Werror there);
# clang's -Wconversion is wider than GCC's, so its warnings stay out (-w) and
# only the checks of .clang-tidy speak here.
find app charts core market platform products sales staff state -name '*.cpp' | sort |
  xargs -P"$(nproc)" -n 8 clang-tidy -p "$build" --quiet --extra-arg=-w \
    2> >(grep -v ' warnings\? generated\.$' >&2)
echo "  nothing found"
