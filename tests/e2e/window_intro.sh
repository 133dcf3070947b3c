#!/usr/bin/env bash
# The real program in a real window: where the window stands, the intro's
# first stage pixel for pixel, the office shown anew after the window was
# hidden, keys during the intro changing nothing, keys during a job coming
# afterwards in order, and a click ending the program.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
pixels=(python3 "$src/tests/e2e/lib/pixels.py")
pictures="$src/assets/pictures/png"
start_xvfb

trace="$MOF_TMP/trace.jsonl"
: >"$trace"
export MOFURICAN_TEST_SEED=7 MOFURICAN_TEST_TRACE="$trace"
start_game "$build"
# Pressed during the intro: handled while the intro runs, so they do nothing.
xdotool key Right Down

geometry=$(xwininfo -id "$WINDOW")
for want in "Absolute upper-left X:  112" "Absolute upper-left Y:  84" "Width: 800" "Height: 600"; do
  grep -qF "$want" <<<"$geometry" || fail "window geometry: wanted '$want' in: $geometry"
done
xprop -id "$WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the window shows in the task bar"

# The first stage ends with the whole logo under the board, 0.4 s after the
# intro began; 2 s later the office comes. Window at (112, 84), drawing area
# 16 and 12 pixels further in: board at (224, 182) and logo at (352, 310)
# of it; the rest and the margin black.
intro_stands() {
  "${pixels[@]}" "$1" "same:$((128 + 224)):$((96 + 182)):1:0:$pictures/kanban.png" \
    "same:$((128 + 352)):$((96 + 310)):1:0:$pictures/rogo.png"
}
shoot_until "$MOF_TMP/intro.png" intro_stands || fail "title board and logo"
"${pixels[@]}" "$MOF_TMP/intro.png" black:112:84 black:127:95 black:911:683 black:128:96 black:895:671 \
  black:351:277 || fail "black"

wait_for_office "$trace" "$GAME" || fail "the office screen did not come"

# Hidden and shown again: the game shows the office anew. The company panel
# and the card row stand still while the game waits for a key.
screenshot "$MOF_TMP/office.png"
xdotool windowunmap --sync "$WINDOW"
xdotool windowmap --sync "$WINDOW"
xdotool windowfocus "$WINDOW" # no window manager to give it back
office_stands() {
  "${pixels[@]}" "$1" "like:$((128 + 32)):$((96 + 32)):224:256:$MOF_TMP/office.png" \
    "like:$((128 + 32)):$((96 + 448)):704:96:$MOF_TMP/office.png"
}
shoot_until "$MOF_TMP/again.png" office_stands || fail "the office after the window was shown again"

# Down starts a job of some seconds; the keys pressed during it wait.
xdotool key Down Right Right Left
wait_for "the keys handled after the job" --while "$GAME" has_lines "$trace" 7 || true

python3 "$e2e_lib/window_intro.py" "$trace" || { cut -c1-160 "$trace"; fail "trace"; }

# A click on the black margin does nothing; one on the drawing area ends it.
click_is_ignored 117 89
click_ends_game 600 400
echo "window_intro: ok"
