#!/usr/bin/env bash
# Without --scale the window takes the largest scale that fits the screen,
# centred, its picture the runner's scaled by whole numbers; a --scale too
# large for the screen gives the largest that fits and one line saying so;
# on a screen smaller than the window it is reduced to fit.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"

"$build/mofurican-headless" --random 0.5 --shot "$MOF_TMP/runner.png"
reduced_picture_in() {
  python3 "$src/tests/e2e/lib/fitted_picture.py" "${!#}" "$MOF_TMP/runner.png" "${@:1:$#-1}" place-only
}

# Starts the game on a new screen of size $1 with the arguments after it;
# checks that its window has scale $2, centred, showing the runner's picture.
window_on() {
  local screen=$1 scale=$2
  shift 2
  start_xvfb "${screen}x24"
  start_office "$build" "$@"
  local sw=${screen%x*} sh=${screen#*x} w=$((800 * scale)) h=$((600 * scale))
  local x=$(((sw - w) / 2)) y=$(((sh - h) / 2))
  geometry_is $x $y $w $h || fail "$screen $*: wanted $w x $h at ($x, $y): $(xwininfo -id "$WINDOW")"
  screenshot "$MOF_TMP/window.png"
  python3 "$src/tests/e2e/lib/same_screen.py" "$MOF_TMP/window.png" "$MOF_TMP/runner.png" \
    $((x + 16 * scale)) $((y + 12 * scale)) "$scale" || fail "$screen $*: the picture"
  xdotool key Escape
  ends_within "$GAME" || fail "$screen: still running after Esc"
  echo "window_fit: $screen $* -> scale $scale"
}

for case in 1024x768:1 1920x1080:1 2560x1440:2 3840x2160:3; do
  window_on "${case%:*}" "${case#*:}"
  [ ! -s "$MOF_TMP/err" ] || fail "${case%:*}: said something: $(cat "$MOF_TMP/err")"
done

window_on 1920x1080 1 --scale 4
[ "$(cat "$MOF_TMP/err")" = "mofurican: a window of --scale 4 does not fit the screen; using --scale 1" ] ||
  fail "--scale 4 on 1920x1080: wanted one line"
window_on 3840x2160 2 --scale 2
window_on 3840x2160 1 --scale 1
[ ! -s "$MOF_TMP/err" ] || fail "--scale 1 on 3840x2160: said something: $(cat "$MOF_TMP/err")"

# Screens smaller than the window at scale 1: the window fills the screen's
# height or width, its picture reduced on it.
for row in 800x480:80:0:640:480:92:9:616:462 640x480:0:0:640:480:12:9:616:462 \
  400x300:0:0:400:300:8:6:384:288; do
  IFS=: read -r screen x y w h px py pw ph <<<"$row"
  start_xvfb "${screen}x24"
  start_office "$build"
  geometry_is "$x" "$y" "$w" "$h" || fail "$screen: wanted $w x $h at ($x, $y): $(xwininfo -id "$WINDOW")"
  shoot_until "$MOF_TMP/window.png" reduced_picture_in "$px" "$py" "$pw" "$ph" ||
    fail "$screen: the picture"
  [ ! -s "$MOF_TMP/err" ] || fail "$screen: said something: $(cat "$MOF_TMP/err")"
  xdotool key Escape
  ends_within "$GAME" || fail "$screen: still running after Esc"
  echo "window_fit: $screen -> $w x $h"
done
echo "window_fit: ok"
