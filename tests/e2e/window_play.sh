#!/usr/bin/env bash
# The real program in its window plays the first three days, driven by keys,
# and quits with Esc. At each stop the screen matches the headless runner's
# picture after the same keys, pixel for pixel, except for the stage sprites
# and the horoi lane, whose frames depend on how many timer ticks real time
# has let pass.
set -eu
build="$1"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
source "$src/tests/e2e/lib/xvfb.sh"
start_xvfb

random=0.5
trace="$MOF_TMP/trace.jsonl"
: >"$trace"
MOFURICAN_TEST_RANDOM=$random MOFURICAN_TEST_TRACE="$trace" SDL_AUDIODRIVER=dummy \
  "$build/mofurican" >"$MOF_TMP/out" 2>"$MOF_TMP/err" &
game=$!
MOF_PIDS+=($game)

fail() {
  echo "window_play: $*"
  echo "--- stderr:"
  cat "$MOF_TMP/err"
  echo "--- trace:"
  cut -c1-200 "$trace" | tail -n 20
  exit 1
}

lines() { grep -c . "$trace" || true; }

# Waits until the trace has $1 lines: every key sent so far has been handled.
wait_lines() {
  local i
  for i in $(seq 1200); do
    [ "$(lines)" -ge "$1" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the program ended early"
    sleep 0.1
  done
  fail "only $(lines) of $1 trace lines after two minutes"
}

wait_for_window "$game" >/dev/null || fail "no window appeared"
# Esc during the intro does nothing.
xdotool key Escape
wait_for_office "$trace" "$game" || fail "the office screen did not come (did Esc during the intro end the program?)"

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
  sleep 0.5
  screenshot "$MOF_TMP/window.png"
  "$build/mofurican-headless" --random $random --keys "$keys" --shot "$MOF_TMP/runner.png"
  python3 "$src/tests/e2e/lib/same_screen.py" "$MOF_TMP/window.png" "$MOF_TMP/runner.png" $((112 + 16)) $((84 + 12)) ||
    fail "screen after '$keys'"
  echo "window_play: the screen after '${keys# }' matches the runner's"
done

python3 - "$trace" <<'PY' || fail "trace"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert lines[0]['event'] == 'E' and lines[0]['Mode'] == 5 and not lines[0]['ended'], lines[0]
assert lines[1]['event'] == 'start'
last = lines[-1]
assert last['Day'] == 4 and last['JTurn'] == 0 and last['Cursor'] == 0, last
played = sum(1 for a, b in zip(lines[1:], lines[2:]) if b['JTurn'] != a['JTurn'])
assert played == 18, played
PY

xdotool key Escape
ends_within "$game" 2 || fail "still running two seconds after Esc"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after Esc"
tail -n1 "$trace" | grep -q '"event":"E".*"ended":true' || fail "the last trace line is not the Esc that ended the game"
echo "window_play: ok"
