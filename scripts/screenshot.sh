#!/usr/bin/env bash
# Takes docs/main-window.png: starts the built game on a virtual screen,
# fills in both set-up windows as a player would (with xdotool), lets a few
# days pass and photographs the main window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${1:-$root/docs/main-window.png}"
[ -x "$build/quarnelgame" ] || "$root/scripts/build.sh"
for tool in xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh --tests" >&2; exit 1; }
done
mkdir -p "$(dirname "$out")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A company logo for the picture, 128 x 64 as the game asks.
convert -size 128x64 gradient:'#102a6a'-'#3fa0e0' -font DejaVu-Sans-Bold -pointsize 17 -fill white \
  -stroke '#0a1840' -strokewidth 1 -gravity center -annotate 0 "Zevu Soft" "$work/logo.png"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -euo pipefail
game="$1" work="$2" out="$3"
"$game" >"$work/game.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# Waits for a visible window whose title matches, and prints its id.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | tail -1; }
# Clicks at a point of a window (window coordinates).
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }
# Replaces the text of the field under the pointer.
retype() { xdotool key ctrl+a; xdotool type --delay 20 "$1"; sleep 0.2; }

first=$(window "^Welcome To Quarnel$")
sleep 1
click "$first" 250 166; retype "Ada Quill"
click "$first" 250 196; retype "Zevu Soft"
click "$first" 250 226; retype "ada@zevusoft.example"
click "$first" 230 256; retype "150000"
click "$first" 250 376; retype "Software that counts"
click "$first" 385 322                       # Find Logo Location
chooser=$(window "^Open$")
sleep 0.5
xdotool type --delay 20 "$work/logo.png"; xdotool key Return
sleep 1
click "$first" 60 440                        # away from the chooser's last suggestions
click "$first" 320 427                       # Continue >>
sleep 1
second=$(window "^Welcome To Quarnel$")
click "$second" 320 341                      # On With The Game >>
main=$(window "^Quarnel$")
sleep 8                                      # a few days go by
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
PLAY

xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/play.sh" "$build/quarnelgame" "$work" "$out"
echo "wrote $out"
