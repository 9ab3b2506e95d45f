#!/bin/sh
# Writes docs/screenshot.png from the project's own sample world.
# Builds nothing: run it after the build, e.g.
#   scripts/make-screenshot.sh build
# Needs Xvfb, xdotool and imagemagick (import, convert).
set -eu

build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/docs/screenshot.png"
editor="$build/src/scenario-editor"
data="$build/sample-data"
scenario="$data/Scenarios/Sample Full.scn"

[ -x "$editor" ] || { echo "no editor at $editor (build first)" >&2; exit 1; }
[ -f "$scenario" ] || { echo "no sample data in $data (build sample-data)" >&2; exit 1; }

# A free display number.
n=50
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done

home=$(mktemp -d)
xvfb_pid=
editor_pid=
cleanup() {
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT INT TERM

Xvfb ":$n" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 2

export DISPLAY=":$n"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    "$editor" --data "$data" "$scenario" >/dev/null 2>&1 &
editor_pid=$!
sleep 6

win=$(xdotool search --sync --limit 1 --pid "$editor_pid" --onlyvisible 2>/dev/null \
      | head -n 1 || true)
if [ -n "$win" ]; then
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win" || true
    xdotool windowmove "$win" 0 0 windowsize "$win" 1600 900 || true
    sleep 1
    # The Countries tab (a click on its tab at the panel's top left), a
    # click on the map to choose the country owning the middle province,
    # then zoom out and choose the political map mode (Ctrl+6).
    xdotool mousemove --window "$win" 45 47 click 1
    sleep 1
    xdotool mousemove --window "$win" 880 450 click 1
    sleep 1
    xdotool key ctrl+minus ctrl+minus
    sleep 1
    xdotool key ctrl+6
    sleep 2
fi

tmp="$home/shot.png"
import -window root "$tmp"
convert "$tmp" -trim +repage -colors 256 -strip "PNG8:$out"
echo "wrote $out ($(wc -c < "$out") bytes)"
