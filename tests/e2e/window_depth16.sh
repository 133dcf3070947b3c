#!/usr/bin/env bash
# A screen of 16 bits per pixel: the window keeps another pixel format than
# the game, and the pictures still come out in their colours.
set -eu
build="$1"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
source "$src/tests/e2e/lib/xvfb.sh"
source "$src/tests/e2e/lib/game.sh"
pixels=(python3 "$src/tests/e2e/lib/pixels.py")
start_xvfb 1024x768x16

start_game "$build"
# 5 or 6 bits a channel, widened again by the screenshot: each may be off
# by up to 12.
intro_stands() {
  "${pixels[@]}" "$1" "same:$((128 + 224)):$((96 + 182)):1:12:$src/assets/pictures/png/kanban.png" \
    "same:$((128 + 352)):$((96 + 310)):1:12:$src/assets/pictures/png/rogo.png"
}
shoot_until "$MOF_TMP/intro.png" 5 intro_stands || fail "title board and logo"
click_ends_game 600 400
echo "window_depth16: ok"
