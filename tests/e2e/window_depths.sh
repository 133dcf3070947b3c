#!/usr/bin/env bash
# Screens of every depth: where the window keeps another pixel format than
# the game (15, 16 and 30 bits a pixel), the pictures still come out in
# their colours; a screen the game cannot be shown on (8 bits, a palette)
# gets one line and status 1, never a black window.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
pixels=(python3 "$src/tests/e2e/lib/pixels.py")

# Each channel may be off by as much as the screen's bits a channel lose,
# widened again by the screenshot.
intro_stands() {
  "${pixels[@]}" "$1" "same:$((128 + 224)):$((96 + 182)):1:$tolerance:$src/assets/pictures/png/kanban.png" \
    "same:$((128 + 352)):$((96 + 310)):1:$tolerance:$src/assets/pictures/png/rogo.png"
}

# Columns: depth, tolerance a channel.
for row in "15 12" "16 12" "24 0" "30 0"; do
  read -r depth tolerance <<<"$row"
  start_xvfb "1024x768x$depth"
  start_game "$build"
  shoot_until "$MOF_TMP/intro-$depth.png" intro_stands || fail "$depth bits: title board and logo"
  click_ends_game 600 400
  echo "window_depths: $depth bits: ok"
done

start_xvfb 1024x768x8
status=0
timeout -s KILL 30 env SDL_AUDIODRIVER=dummy "$build/mofurican" >/dev/null 2>"$MOF_TMP/err" || status=$?
[ "$status" -eq 1 ] || fail "8 bits: exit status $status"
[ "$(grep -c . "$MOF_TMP/err")" -eq 1 ] && grep -q '^mofurican: cannot show the game on this screen' "$MOF_TMP/err" ||
  fail "8 bits: wanted one line"
echo "window_depths: 8 bits: $(cat "$MOF_TMP/err")"
echo "window_depths: ok"
