#!/usr/bin/env bash
# The real window played by the mouse: a click on each card moves the
# cursor to it, a click on the card under the cursor plays it, and Enter
# plays as Down does. The trace is the runner's for the same keys, and the
# game's record keeps those keys.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb

trace="$MOF_TMP/trace.jsonl"
fail_details() {
  echo "--- trace:"
  cut -c1-200 "$trace" | tail -n 20
}

# Card slot i's middle on the screen: the window of scale 1 at (112, 84),
# its picture at (128, 96), the card at (110i + 64, 482), 90 x 30.
click_card() { xdotool mousemove $((128 + 110 * $1 + 109)) $((96 + 497)) click 1; }

start_office "$build"
for slot in 1 2 3 4 5; do
  click_card $slot
  click_card $slot
done
click_card 0
click_card 0
xdotool key Right Return

keys="R D R D R D R D R D 5L D R D"
inputs=18
wait_for "the clicks handled" --while "$GAME" has_lines "$trace" $((inputs + 1)) || fail "the clicks were not all handled"
"$build/mofurican-headless" --random 0.5 --keys "$keys" --trace "$MOF_TMP/runner.jsonl"
python3 "$e2e_lib/traces.py" same "$MOF_TMP/runner.jsonl" "$trace" $inputs || fail "the clicks' trace"

xdotool key Escape
ends_cleanly "$GAME" "Esc"

# A game of its own random source (a test's pinned one is not recorded):
# its record holds the keys the clicks stood for, and played back it is
# the same game.
: >"$trace"
MOFURICAN_TEST_TRACE="$trace" start_game "$build"
wait_for_office "$trace" "$GAME" || fail "no office screen"
click_card 3
click_card 3
click_card 0
inputs=7  # R R R D L L L
wait_for "the clicks handled" --while "$GAME" has_lines "$trace" $((inputs + 1)) || true
xdotool key Escape
ends_cleanly "$GAME" "Esc"
record=$(ls "$XDG_DATA_HOME"/mofurican/games/*.rec)
"$build/mofurican-headless" --replay "$record" --trace "$MOF_TMP/replay.jsonl"
python3 "$e2e_lib/traces.py" same "$MOF_TMP/replay.jsonl" "$trace" || fail "the record of the clicks"
echo "window_pointer: ok"
