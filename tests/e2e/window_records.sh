#!/usr/bin/env bash
# Games in the real window, seeded from the clock and driven by keys at
# irregular, human-like intervals (some arriving in the middle of a job),
# each ended another way (Esc, a click, the window's close, SIGTERM), and one
# played to its end: every record, played in the runner, gives the very trace
# (times included) and sound requests that the window's game gave.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb
games="${MOF_RECORD_GAMES:-20}"
tools="$build/tests/tools"
keep_going=1
games_folder="$XDG_DATA_HOME/mofurican/games"
RANDOM=$$

pause() { sleep "0.$(printf '%03d' $((RANDOM % 350)))"; }

newest_record() { ls "$games_folder"/*.rec 2>/dev/null | sort | tail -n1; }

# Plays the record $1 in the runner and compares it with the window's game.
same_as_runner() {
  local record=$1
  "$build/mofurican-headless" --replay "$record" --trace "$MOF_TMP/replay.trace" \
    --sound-log "$MOF_TMP/replay.sound" || { fail "the runner refused the record"; return; }
  cmp -s "$MOF_TMP/trace" "$MOF_TMP/replay.trace" ||
    fail "the trace differs: $(diff "$MOF_TMP/trace" "$MOF_TMP/replay.trace" | head -n3 | cut -c1-160)"
  cmp -s "$MOF_TMP/sound" "$MOF_TMP/replay.sound" ||
    fail "the sound requests differ: $(diff "$MOF_TMP/sound" "$MOF_TMP/replay.sound" | head -n3)"
}

start_recorded() {
  : >"$MOF_TMP/trace"
  MOFURICAN_TEST_TRACE="$MOF_TMP/trace" MOFURICAN_TEST_SOUND_LOG="$MOF_TMP/sound" start_game "$build"
  wait_for_office "$MOF_TMP/trace" "$GAME" || fail "no office screen"
}

keys=(Left Right Down Down Down space Up)
for n in $(seq "$games"); do
  check_case="game $n"
  before=$(newest_record)
  start_recorded
  for _ in $(seq $((5 + RANDOM % 20))); do
    xdotool key "${keys[RANDOM % ${#keys[@]}]}"
    pause
  done
  case $((n % 4)) in
    0) xdotool key Escape ;;
    1) xdotool mousemove --window "$WINDOW" 300 300 click 1 ;;
    2) "$tools/mofurican-wm-close" "$WINDOW" ;;
    3) kill -TERM "$GAME" ;;
  esac
  ends_cleanly "$GAME" "the end of game $n"
  record=$(newest_record)
  [ -n "$record" ] && [ "$record" != "$before" ] || { fail "no new record"; continue; }
  same_as_runner "$record"
  tail -n1 "$record" | grep -q '^end \(esc\|click\|closed\) ' || fail "the record's end: $(tail -n1 "$record")"
done

# A whole game: each day's cards from left to right, until the program ends
# by the rules (a game over, or the ending's last line).
check_case="whole game"
start_recorded
day=(Down Right Down Right Down Right Down Right Down Right Down Left Left Left Left Left)
while kill -0 "$GAME" 2>/dev/null; do
  for key in "${day[@]}"; do
    xdotool key "$key" 2>/dev/null || true
    [ $((RANDOM % 4)) = 0 ] && pause
  done
  sleep 1
done
wait "$GAME" || fail "exit status $? after the whole game"
record=$(newest_record)
tail -n1 "$record" | grep -q '^end \(over\|ending\) ' || fail "the record's end: $(tail -n1 "$record")"
same_as_runner "$record"
echo "window_records: $games games and a whole one ($(tail -n1 "$record" | cut -d' ' -f2-3)), its record $(wc -c <"$record") bytes, $(gzip -9 <"$record" | base64 -w0 | wc -c) compressed in base64"
checks_done
