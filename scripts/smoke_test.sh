#!/usr/bin/env bash
# Smoke test on a real X server: Verdane starts with a picture under Xvfb, its
# window is mapped, a screenshot of the root window shows the picture in the
# preview and the preset tiles in the presets dock, and the program ends
# through its menu with exit code 0 and without a recovery project.
#
# Skips (exit 0, with a message) where Xvfb or the X tools are missing.
# Usage: scripts/smoke_test.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program="$build/bin/Verdane"

for tool in Xvfb xdotool xwd ffmpeg python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "Smoke test skipped: $tool is not installed (scripts/install-deps.sh installs it)."
    exit 0
  fi
done
if [ ! -x "$program" ]; then
  echo "Smoke test failed: $program is not built." >&2
  exit 1
fi

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "Smoke test failed: $*" >&2
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "$build/smoke-shot.png" && echo "Screenshot kept: $build/smoke-shot.png" >&2
  [ -f "$work/program.err" ] && tail -20 "$work/program.err" >&2
  exit 1
}

# A private home, so that the run neither reads nor hands anything to the
# user's own settings or a running instance.
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/home/run"
export XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# A colourful 16-bit picture: the user interface itself is grey, so strongly
# coloured pixels on the screen come from the picture.
ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=1200x800 -frames:v 1 -pix_fmt rgb48le "$work/bild.tif" \
  || fail "the test picture could not be made"

# Xvfb picks a free display and writes its number to fd 3. Its first start
# on a busy machine may wait for the disk for many seconds: up to 60 s.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 600); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"

"$program" "$work/bild.tif" >"$work/program.out" 2>"$work/program.err" &
program_pid=$!

# The main window is mapped once the splash screen has gone.
window=""
for _ in $(seq 1 120); do
  window=$(xdotool search --onlyvisible --name '^Verdane' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window was shown"
  sleep 0.5
done
[ -n "$window" ] || fail "no main window within 60 s"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "Main window $WIDTH x $HEIGHT at $X, $Y"

# Screenshots until the preview and the preset tiles are painted (the tiles
# are drawn by a timer one after the other).
result=""
for _ in $(seq 1 30); do
  sleep 1
  xwd -root -silent >"$work/shot.xwd" || fail "no screenshot"
  ffmpeg -loglevel error -y -i "$work/shot.xwd" "$work/shot.png"
  ffmpeg -loglevel error -y -i "$work/shot.xwd" -f rawvideo -pix_fmt rgb24 "$work/shot.rgb"
  result=$(python3 - "$work/shot.rgb" 1920 1080 "$X" "$Y" "$WIDTH" "$HEIGHT" <<'EOF'
import sys
path, sw, sh, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:])
data = open(path, 'rb').read()
def pixel(px, py):
    i = (py * sw + px) * 3
    return data[i], data[i + 1], data[i + 2]
def region(x0, y0, x1, y1, step=2):
    for py in range(max(0, y0), min(sh, y1), step):
        for px in range(max(0, x0), min(sw, x1), step):
            yield pixel(px, py)
# The preview: the middle of the window.
centre = set(region(x + w * 35 // 100, y + h * 30 // 100, x + w * 65 // 100, y + h * 70 // 100))
# The presets dock: the left dock area below the tool bars.
left = list(region(x, y + h * 20 // 100, x + w * 25 // 100, y + h))
coloured = sum(1 for r, g, b in left if max(r, g, b) - min(r, g, b) > 120)
ok = len(centre) >= 4 and coloured >= 2000
print(f"{'ok' if ok else 'no'} preview_colours={len(centre)} coloured_tile_pixels={coloured}")
EOF
)
  case "$result" in ok*) break ;; esac
done
echo "Screenshot: $result"
case "$result" in ok*) ;; *) fail "the preview or the preset tiles are not on screen ($result)" ;; esac

# Close through the menu: "File"/"Datei" is the menu bar's first entry and
# the exit command its last. The unsaved project's question is answered with
# its second button ("No"): nothing is written.
xdotool mousemove --window "$window" 30 12 click 1
sleep 1
xdotool key Up
sleep 0.3
xdotool key Return
for _ in $(seq 1 20); do
  kill -0 "$program_pid" 2>/dev/null || break
  question=$(xdotool search --onlyvisible --name '^(Warning|Warnung|Avertissement)$' 2>/dev/null | head -1 || true)
  if [ -n "$question" ]; then
    xdotool windowfocus --sync "$question" key Tab
    sleep 0.3
    xdotool key space
  fi
  sleep 0.5
done
for _ in $(seq 1 40); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$program_pid" 2>/dev/null; then
  fail "the program did not end through its menu"
fi
set +e
wait "$program_pid"
status=$?
set -e
program_pid=""
[ "$status" -eq 0 ] || fail "exit code $status"
if ls "$HOME/Verdane 1"/Recover.* >/dev/null 2>&1; then
  fail "a recovery project was written (the program ended through its fault rescue)"
fi
if ls "$work"/core* "$root"/core >/dev/null 2>&1; then
  fail "a core file was written"
fi
if grep -qiE "segmentation fault|aborted|terminate called" "$work/program.err"; then
  fail "the program reported a crash"
fi
echo "Smoke test passed: window shown, picture and preset tiles on screen, ended through the menu with exit code 0."
