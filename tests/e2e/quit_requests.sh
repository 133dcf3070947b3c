#!/usr/bin/env bash
# Every way of being asked to end, at the moments that matter: SIGTERM and
# SIGINT in the middle of a job's animation, the window manager's close
# request during the intro, a job and the wait for a key, a click after a
# game over. The program must end within two
# seconds with status 0, and close its sound device on the way out.
set -eu
set -m # background jobs keep SIGINT
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb
tools="$build/tests/tools"
[ -x "$tools/mofurican-wm-close" ] && [ -f "$tools/mofurican-audio-log.so" ] ||
  fail "the helpers under $tools are not built"
keep_going=1

# Nine days of six cards, each followed by the move to the next slot; with
# the random value pinned at 0.5 the company is bankrupt on the tenth day.
bankrupt_keys() {
  for _ in $(seq 9); do
    echo Down Right Down Right Down Right Down Right Down Right Down Left Left Left Left Left
  done
}

# Brings the game to MOMENT; returns non-zero if it did not get there.
reach() {
  local moment=$1 trace=$2 sounds=$3 game=$4
  if [ "$moment" != "game over" ]; then
    reach_moment "$moment" "$trace" "$sounds" "$game"
    return
  fi
  wait_for_office "$trace" "$game" || return 1
  # shellcheck disable=SC2046
  xdotool key --delay 20 $(bankrupt_keys)
  wait_for "the game over" --while "$game" last_line_is_game_over "$trace"
}

last_line_is_game_over() { tail -n1 "$1" | grep -q '"Mode":1'; }

ask() {
  local request=$1 game=$2 window=$3
  case $request in
    TERM | INT) kill "-$request" "$game" ;;
    close) "$tools/mofurican-wm-close" "$window" ;;
    click) xdotool mousemove 600 400 click 1 ;;
  esac
}

run_case() {
  local request=$1 moment=$2
  check_case="$request during $moment"
  local trace="$MOF_TMP/trace" sounds="$MOF_TMP/sounds" log="$MOF_TMP/audio.log" game window status asked lines
  : >"$trace"
  : >"$sounds"
  : >"$log"
  MOFURICAN_TEST_RANDOM=0.5 MOFURICAN_TEST_TRACE="$trace" MOFURICAN_TEST_SOUND_LOG="$sounds" \
    MOFURICAN_AUDIO_LOG="$log" \
    LD_PRELOAD="$tools/mofurican-audio-log.so" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
    "$build/mofurican" >/dev/null 2>"$MOF_TMP/err" &
  game=$!
  MOF_PIDS+=("$game")
  window=$(wait_for_window "$game") || { fail "no window"; return; }
  reach "$moment" "$trace" "$sounds" "$game" || { fail "did not get there"; return; }
  lines=$(grep -c . "$trace" || true)
  ask "$request" "$game" "$window"
  asked=$(date +%s%N)
  ends_within "$game" || { fail "still running"; return; }
  status=0
  wait "$game" || status=$?
  [ "$status" -eq 0 ] || { fail "exit status $status"; return; }
  case $moment in
    intro) grep -q '"event":"start"' "$trace" && { fail "the intro went on to the office"; return; } ;;
    job) [ "$(grep -c . "$trace")" -eq "$lines" ] || { fail "the job ran to its end first"; return; } ;;
  esac
  [ "$(head -n1 "$log")" = open ] || { fail "the sound device was not open: $(cat "$log")"; return; }
  [ "$(tail -n1 "$log")" = close ] && [ "$(grep -c '^close$' "$log")" -eq 1 ] ||
    { fail "the sound device was not closed once at the end: $(tr '\n' ' ' <"$log")"; return; }
  echo "quit_requests ($request during $moment): ended after $((($(date +%s%N) - asked) / 1000000)) ms," \
    "sound device closed"
}

for signal in TERM INT; do run_case "$signal" job; done
for moment in intro job idle; do run_case close "$moment"; done
run_case click "game over"

check_case=
checks_done
