#!/usr/bin/env bash
# Builds the game's Debian package: the game alone in Release, in
# build-release/ (or $BUILD_DIR, the folder scripts/play.sh uses too), with
# Debian's compiler and linker flags (dpkg-buildflags, hardening on), packed
# by CPack's DEB generator. Prints the package's path last:
#
#   sudo apt install ./build-release/quarnelgame_1.0.0_amd64.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-release}"
"$root/scripts/install-deps.sh"
command -v dpkg-buildflags >/dev/null && command -v dpkg-shlibdeps >/dev/null ||
  { echo "missing dpkg-dev: run scripts/install-deps.sh --tests" >&2; exit 1; }

cd "$root"  # dpkg-buildflags maps this folder to "." in what the compiler writes
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUARNEL_BUILD_TESTS=OFF -DQUARNEL_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/quarnelgame_*.deb
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log" >&2; exit 1; }
shopt -s nullglob
debs=("$build"/quarnelgame_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package in $build, found ${#debs[@]}" >&2; exit 1; }
echo "${debs[0]}"
