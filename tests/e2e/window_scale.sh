#!/usr/bin/env bash
# --scale 2: the window and everything in it twice as large, with square
# pixels, and clicks counted on the whole of the larger drawing area.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
pixels=(python3 "$src/tests/e2e/lib/pixels.py")
start_xvfb 1700x1300x24

start_game "$build" --scale 2
geometry_is 50 50 1600 1200 || fail "window geometry: $(xwininfo -id "$WINDOW")"

# The drawing area starts 32 and 24 pixels into the window.
left=$((50 + 32)) top=$((50 + 24))
intro_stands() {
  "${pixels[@]}" "$1" "same:$((left + 448)):$((top + 364)):2:0:$src/assets/pictures/png/kanban.png" \
    "same:$((left + 704)):$((top + 620)):2:0:$src/assets/pictures/png/rogo.png"
}
shoot_until "$MOF_TMP/intro.png" intro_stands || fail "title board and logo"
"${pixels[@]}" "$MOF_TMP/intro.png" black:50:50 black:81:73 "black:$((left + 1536)):$((top + 1151))" || fail "black"

click_is_ignored $((left - 1)) $((top + 500))
# Bottom-right of the drawing area: on the margin at scale 1.
click_ends_game $((left + 1535)) $((top + 1151))
echo "window_scale: ok"
