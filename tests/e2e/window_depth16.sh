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
sleep_until 1.0
screenshot "$MOF_TMP/intro.png"
# 5 or 6 bits a channel, widened again by the screenshot: each may be off
# by up to 12.
"${pixels[@]}" same "$MOF_TMP/intro.png" "$src/assets/pictures/png/kanban.png" $((128 + 224)) $((96 + 182)) 1 12 ||
  fail "title board"
"${pixels[@]}" same "$MOF_TMP/intro.png" "$src/assets/pictures/png/rogo.png" $((128 + 352)) $((96 + 310)) 1 12 ||
  fail "logo"
click_ends_game 600 400
echo "window_depth16: ok"
