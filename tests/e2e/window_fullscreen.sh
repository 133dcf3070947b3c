#!/usr/bin/env bash
# F11 and Alt+Enter: the picture on the whole screen at the largest
# whole-number scale, centred on black, and back to the window where it was;
# a click on the picture or on the black ends the program. --fullscreen
# starts in it. The keys never reach the game.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
pixels=(python3 "$src/tests/e2e/lib/pixels.py")
trace="$MOF_TMP/trace.jsonl"  # start_office writes it
start_xvfb 2560x1440x24
start_window_manager
"$build/mofurican-headless" --random 0.5 --shot "$MOF_TMP/runner.png"

# 1536x1152 (scale 2) at (512, 144) on black.
fullscreen_shows_the_picture() {
  sleep 0.3
  screenshot "$MOF_TMP/full.png"
  python3 "$src/tests/e2e/lib/same_screen.py" "$MOF_TMP/full.png" "$MOF_TMP/runner.png" 512 144 2 ||
    fail "fullscreen picture"
  "${pixels[@]}" "$MOF_TMP/full.png" black:0:0 black:511:700 black:2048:700 black:1200:143 black:1200:1296 \
    black:2559:1439 || fail "fullscreen: black around the picture"
}


start_office "$build"
wait_geometry 480 120 1600 1200
xdotool key F11
wait_geometry 0 0 2560 1440
fullscreen_shows_the_picture
xdotool key alt+Return
wait_geometry 480 120 1600 1200
xdotool key alt+KP_Enter
wait_geometry 0 0 2560 1440
xdotool key F11
wait_geometry 480 120 1600 1200
xdotool key F11
wait_geometry 0 0 2560 1440
sleep 0.3
# Alt pressed alone is a key of the game like any other: the two Alts reach
# it, F11 and Enter never do.
[ "$(grep -o '"event":"[A-Za-z]*"' "$trace" | tr '\n' ' ')" = '"event":"start" "event":"X" "event":"X" ' ] ||
  fail "a fullscreen key reached the game: $(cut -c1-60 "$trace")"
click_ends_game 20 20

start_office "$build" --fullscreen
wait_geometry 0 0 2560 1440
fullscreen_shows_the_picture
xdotool key F11
wait_geometry 480 120 1600 1200
xdotool key F11
wait_geometry 0 0 2560 1440
click_ends_game 1200 700
echo "window_fullscreen: ok"
