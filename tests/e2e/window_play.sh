#!/usr/bin/env bash
# The real program in its window plays the first three days, driven by keys,
# and quits with Esc. At each stop the screen matches the headless runner's
# picture after the same keys, pixel for pixel, except for the stage sprites
# and the horoi lane, whose frames depend on how many timer ticks real time
# has let pass.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb

random=0.5
trace="$MOF_TMP/trace.jsonl"
: >"$trace"
MOFURICAN_TEST_RANDOM=$random MOFURICAN_TEST_TRACE="$trace" start_game "$build"

fail_details() {
  echo "--- trace:"
  cut -c1-200 "$trace" | tail -n 20
}



# Waits until the trace has $1 lines: every key sent so far has been handled.
wait_lines() {
  wait_for "$1 lines of the trace" --while "$GAME" has_lines "$trace" "$1" || fail "the program ended early"
}

# Esc during the intro does nothing.
xdotool key Escape
wait_for_office "$trace" "$GAME" || fail "the office screen did not come (did Esc during the intro end the program?)"

# Playing the cards from left to right; a stop after the first three cards
# and after each day.
day="D R D R D R D R D R D"
stops=("D R D R D" "R D R D R D 5L" "$day 5L" "$day 5L")
keys=""
n=2  # the Esc of the intro and the start line
for stop in "${stops[@]}"; do
  keys="$keys $stop"
  for token in $stop; do
    count=${token%[A-Z]}
    letter=${token#"$count"}
    [ -n "$count" ] || count=1
    case $letter in D) name=Down ;; R) name=Right ;; L) name=Left ;; esac
    for _ in $(seq "$count"); do xdotool key "$name"; n=$((n + 1)); done
  done
  wait_lines "$n"
  "$build/mofurican-headless" --random $random --keys "$keys" --shot "$MOF_TMP/runner.png"
  shoot_until "$MOF_TMP/window.png" matches_runner "$MOF_TMP/runner.png" || fail "screen after '$keys'"
  echo "window_play: the screen after '${keys# }' matches the runner's"
done

python3 "$e2e_lib/window_play.py" "$trace" || fail "trace"

xdotool key Escape
ends_cleanly "$GAME" "Esc"
tail -n1 "$trace" | grep -q '"event":"E".*"ended":true' || fail "the last trace line is not the Esc that ended the game"
echo "window_play: ok"
