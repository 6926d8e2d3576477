#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it: the desktop
# entry and the AppStream metainfo validate, lintian finds no error and only
# the warnings the README names, and the program unpacked from the package
# (dpkg-deb -x) answers --version with the package's version, refuses a
# mistake with status 2, and starts to its first paint offscreen with its
# files found in its share/games folder. Expects install-deps.sh --tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
started=$(date +%s)
for tool in desktop-file-validate appstreamcli lintian dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh --tests" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

"$root/scripts/package.sh" | tee "$work/package.log"
deb="$(tail -n 1 "$work/package.log")"
echo "== package: $deb"

dpkg-deb -f "$deb"
unpacked="$work/root"
dpkg-deb -x "$deb" "$unpacked"
version="$(dpkg-deb -f "$deb" Version)"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6charts6 qt6-qpa-plugins libfluidsynth timgm6mb-soundfont fonts-dejavu-core; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

echo "== desktop-file-validate"
desktop-file-validate "$unpacked/usr/share/applications/quarnelgame.desktop"
echo "== appstreamcli validate --no-net, then the whole unpacked tree"
metainfo=("$unpacked"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[@]}"
appstreamcli validate-tree --no-net "$unpacked"
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "the metainfo has no release $version"

echo "== lintian"
lintian --fail-on error "$deb" | tee "$work/lintian"
# Every warning left is named in the README with the reason it stays.
for tag in $(awk '/^W: / { print $3 }' "$work/lintian" | sort -u); do
  grep -q -- "\`$tag\`" "$root/README.md" || fail "lintian warns $tag, which the README does not name"
done

echo "== the unpacked program"
program="$unpacked/usr/games/quarnelgame"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)"
echo "$out"
[ "$out" = "quarnelgame $version" ] || fail "--version says '$out', the package is $version"
status=0
"$program" --no-such-option 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "no-such-option" "$work/err" || fail "an unknown option gave status $status"
status=0
"$program" "$work/no-such-game.json" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "no-such-game.json" "$work/err" || fail "a missing saved game gave status $status"
sed 's/^/  /' "$work/err"
out="$(QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/data" timeout 60 "$program" --quit-at-first-paint 2>"$work/err")" ||
  { cat "$work/err" >&2; fail "the unpacked game did not reach its first paint"; }
echo "$out"
grep -qF "files are in $(realpath "$unpacked")/usr/share/games/quarnelgame/" <<<"$out" ||
  fail "the unpacked game did not take its files from usr/share/games/quarnelgame"
echo "check-package: all good in $(($(date +%s) - started)) s"
