#!/usr/bin/env bash
# The real program: keys during the intro do nothing and a click during the
# intro ends it; a click or Esc pressed during a job's animation waits until
# the job is over and then ends the program.
set -eu
build="$1"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
source "$src/tests/e2e/lib/xvfb.sh"
start_xvfb

trace="$MOF_TMP/trace.jsonl"
game=

fail() {
  echo "window_clicks: $*"
  echo "--- stderr:"
  cat "$MOF_TMP/err"
  echo "--- trace:"
  cut -c1-200 "$trace"
  exit 1
}

launch() {
  : >"$trace"
  MOFURICAN_TEST_RANDOM=0.5 MOFURICAN_TEST_TRACE="$trace" SDL_AUDIODRIVER=dummy \
    "$build/mofurican" >"$MOF_TMP/out" 2>"$MOF_TMP/err" &
  game=$!
  MOF_PIDS+=($game)
  wait_for_window "$game" >/dev/null || fail "no window appeared"
}

# Ends within $1 tenths of a second with status 0.
ends_within() {
  local i
  for i in $(seq "$1"); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "$2: still running"
  local status=0
  wait "$game" || status=$?
  [ "$status" -eq 0 ] || fail "$2: exit status $status"
}

wait_for_start() { wait_for_office "$trace" "$game" || fail "the office screen did not come"; }

# The intro: keys do nothing, a click on the drawing area ends the program
# before the office screen is drawn.
launch
xdotool key Escape Down Right space
xdotool mousemove 512 384 click 1
ends_within 30 "click during the intro"
python3 - "$trace" <<'PY' || fail "intro trace"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert [d['event'] for d in lines] == ['E', 'D', 'R', 'X', 'C'], [d['event'] for d in lines]
assert all(d['Mode'] == 5 and d['Cursor'] == 0 for d in lines), lines
assert [d['ended'] for d in lines] == [False] * 4 + [True]
PY

# During a job: training with the day's first employee takes seconds; the
# click and the Esc pressed meanwhile come after it, and the first of them ends
# the program.
for quit in click Escape; do
  launch
  wait_for_start
  xdotool key Right Down
  sleep 0.2
  if [ $quit = click ]; then xdotool mousemove 512 384 click 1; else xdotool key Escape; fi
  xdotool key Right
  ends_within 100 "$quit during a job"
  python3 - "$trace" "$quit" <<'PY' || fail "$quit during a job"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
quit = 'C' if sys.argv[2] == 'click' else 'E'
assert [d['event'] for d in lines] == ['start', 'R', 'D', quit], [d['event'] for d in lines]
job, end = lines[2], lines[3]
assert job['Card'][1] == 2 and job['CardUsed'][1] == 1 and job['JTurn'] == 1, job
assert job['HP'] != lines[1]['HP'], 'the training did not run'
assert job['t'] - lines[1]['t'] > 1000, 'the job was too short to be interrupted'
assert end['ended'] and not job['ended']
PY
done
echo "window_clicks: ok"
