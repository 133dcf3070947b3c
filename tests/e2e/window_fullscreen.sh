#!/usr/bin/env bash
# F11 and Alt+Enter: the picture on the whole screen, as large as fits with
# its shape kept, centred on black, and back to the window where it was; a
# click on the picture or on the black ends the program. --fullscreen starts
# in it. The keys never reach the game. Fullscreen fills the height of wide
# screens with pixels of two sizes at most, one screen pixel apart
# (--integer-scale: whole multiples only), and fits screens smaller than the
# picture, however it is asked for.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
trace="$MOF_TMP/trace.jsonl"  # start_office writes it
"$build/mofurican-headless" --random 0.5 --shot "$MOF_TMP/runner.png"

# The picture fills the rectangle X Y W H of the screen, black around it;
# "place-only" when it is smaller than the game's own.
# Prints the sizes of the picture's pixels.
picture_at() {
  shoot_until "$MOF_TMP/full.png" picture_in "$@" >/dev/null || fail "fullscreen picture at $*"
  local sizes
  sizes=$(picture_in "$@" "$MOF_TMP/full.png")
  [ -z "$sizes" ] || echo "window_fullscreen: pixel sizes (size:count) at $*: $sizes"
}
picture_in() { python3 "$src/tests/e2e/lib/fitted_picture.py" "${!#}" "$MOF_TMP/runner.png" "${@:1:$#-1}"; }

start_xvfb 2560x1440x24
start_window_manager
fullscreen_shows_the_picture() { picture_at 320 0 1920 1440; }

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
# Alt pressed alone is a key of the game like any other: the two Alts reach
# it, F11 and Enter never do. A Right after them shows that all are handled.
xdotool key Right
wait_for "the Right after them" --while "$GAME" has_line "$trace" '"event":"R"' || true
[ "$(grep -o '"event":"[A-Za-z]*"' "$trace" | tr '\n' ' ')" = '"event":"start" "event":"X" "event":"X" "event":"R" ' ] ||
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

start_office "$build" --fullscreen --integer-scale
wait_geometry 0 0 2560 1440
picture_at 512 144 1536 1152
xdotool key Escape
ends_cleanly "$GAME" "Esc"

# Screen, how fullscreen is asked for, where the picture must be.
for row in 1920x1080:option:240:0:1440:1080 800x480:option:80:0:640:480:place-only \
  800x480:key:80:0:640:480:place-only 800x480:remembered:80:0:640:480:place-only \
  640x480:option:0:0:640:480:place-only 640x480:key:0:0:640:480:place-only \
  640x480:remembered:0:0:640:480:place-only 400x300:option:0:0:400:300:place-only \
  400x300:key:0:0:400:300:place-only 400x300:remembered:0:0:400:300:place-only; do
  IFS=: read -r screen how rest <<<"$row"
  start_xvfb "${screen}x24"
  start_window_manager
  rm -rf "$XDG_CONFIG_HOME"
  case $how in
    option) start_office "$build" --fullscreen ;;
    key)
      start_office "$build"
      xdotool key F11
      ;;
    remembered)
      mkdir -p "$XDG_CONFIG_HOME/mofurican"
      printf '[mofurican]\nfullscreen=true\nvolume=10\nmute=false\n' >"$XDG_CONFIG_HOME/mofurican/settings.ini"
      start_office "$build"
      ;;
  esac
  wait_geometry 0 0 "${screen%x*}" "${screen#*x}"
  # shellcheck disable=SC2086
  picture_at ${rest//:/ }
  [ ! -s "$MOF_TMP/err" ] || fail "$row: said something: $(cat "$MOF_TMP/err")"
  xdotool key Escape
  ends_cleanly "$GAME" "Esc on $row"
  echo "window_fullscreen: $row"
done
echo "window_fullscreen: ok"
