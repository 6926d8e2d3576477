#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run.
# With --tests, also what the tests, the benchmarks and the screenshot need.
set -euo pipefail

# To build and run the game.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libfontconfig-dev nlohmann-json3-dev
  libfluidsynth-dev timgm6mb-soundfont
  fonts-dejavu-core fonts-wqy-microhei fonts-symbola
)
# Besides, to test it: the test and benchmark libraries, clang and its
# sanitizer and fuzzer run-times, a virtual screen with its fonts and the tools
# that drive and photograph it, /usr/bin/time for scripts/bench-startup.sh, and
# the tools that build and check the Debian package (scripts/check-package.sh),
# and the style checkers (scripts/check-style.sh).
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  clang-format clang-tidy
  xvfb xauth xfonts-base imagemagick xdotool time
  dpkg-dev desktop-file-utils appstream lintian
)
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
