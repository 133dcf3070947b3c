#!/usr/bin/env bash
# The real program: keys during the intro do nothing and a click during the
# intro ends it; a click or Esc pressed during a job's animation waits until
# the job is over and then ends the program.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb

trace="$MOF_TMP/trace.jsonl" sounds="$MOF_TMP/sounds"
fail_details() {
  echo "--- trace:"
  cut -c1-200 "$trace"
}

launch() {
  : >"$trace"
  : >"$sounds"
  MOFURICAN_TEST_RANDOM=0.5 MOFURICAN_TEST_TRACE="$trace" MOFURICAN_TEST_SOUND_LOG="$sounds" start_game "$build"
}

# The intro: keys do nothing, a click on the drawing area ends the program
# before the office screen is drawn.
launch
xdotool key Escape Down Right space
# SDL drops a click it reads within 10 ms of reading the window's focus,
# which a game busy with its intro may read late: the click comes only once
# the keys, which came after the focus, have been read.
wait_for "the keys read" --while "$GAME" has_lines "$trace" 4 || fail "the keys were not read"
xdotool mousemove 512 384 click 1
ends_cleanly "$GAME" "a click during the intro"
python3 "$e2e_lib/window_clicks.py" intro "$trace" || fail "intro trace"

# During a job: training with the day's first employee takes seconds; the
# click and the Esc pressed meanwhile come after it, and the first of them ends
# the program.
for quit in click Escape; do
  launch
  wait_for_office "$trace" "$GAME" || fail "the office screen did not come"
  xdotool key Right
  wait_for "the Right handled" --while "$GAME" has_lines "$trace" 2 || fail "the Right was not handled"
  reach_moment job "$trace" "$sounds" "$GAME" || fail "the job did not get under way"
  if [ $quit = click ]; then xdotool mousemove 512 384 click 1; else xdotool key Escape; fi
  xdotool key Right
  ends_cleanly "$GAME" "$quit during a job"
  python3 "$e2e_lib/window_clicks.py" job "$trace" "$quit" || fail "$quit during a job"
done
echo "window_clicks: ok"
