#!/usr/bin/env bash
# The window manager holds the game's request to be shown. One just started
# drops what came before it was ready; one that dies keeps it for ever. The
# game asks again until its window is shown, saying so once when that takes
# long, and then plays as ever.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"

# A new screen whose window manager is stopped as soon as it has taken the
# screen (its start-up may be unfinished); sets WM. Stopped while it holds
# the whole screen to itself (a server grab), it would hold every other
# client with it for ever: then it goes on a moment and is stopped again.
stopped_window_manager() {
  start_xvfb
  start_window_manager_announced
  WM=$WM_PID
  for _ in $(seq 1 50); do
    kill -STOP "$WM"
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && return 0
    echo "the window manager held the screen when stopped: it goes on a moment"
    kill -CONT "$WM"
    sleep 0.05
  done
  fail "the window manager held the screen every time it was stopped"
}
# The game's window exists, shown or not: the game has asked to be shown.
window_made() { timeout 10 xdotool search --pid "$1" 2>/dev/null | grep -q .; }
start_unshown() {
  : >"$MOF_TMP/trace.jsonl"
  MOFURICAN_TEST_RANDOM=0.5 MOFURICAN_TEST_TRACE="$MOF_TMP/trace.jsonl" SDL_AUDIODRIVER=dummy \
    "$build/mofurican" >"$MOF_TMP/out" 2>"$MOF_TMP/err" &
  GAME=$!
  MOF_PIDS+=($GAME)
  wait_for "the game's window to be made" --while "$GAME" window_made "$GAME" || fail "no window made"
}
shown_and_plays() {
  wait_for_window "$GAME" >/dev/null || fail "the window never came $1"
  wait_for_office "$MOF_TMP/trace.jsonl" "$GAME" || fail "no office screen $1"
  xdotool key Escape
  ends_cleanly "$GAME" "Esc"
}

check_case="a window manager in its start-up"
stopped_window_manager
start_unshown
sleep 2  # the game asks meanwhile: its request reaches the stopped manager
kill -CONT "$WM"
shown_and_plays "once the window manager went on"
[ ! -s "$MOF_TMP/err" ] || fail "said: $(cat "$MOF_TMP/err")"

check_case="a window manager that dies"
stopped_window_manager
start_unshown
wait_for "word of the wait" --while "$GAME" grep -q "waiting for the window system" "$MOF_TMP/err" ||
  fail "no word of the long wait"
kill -KILL "$WM"
shown_and_plays "after the window manager died"
[ "$(wc -l <"$MOF_TMP/err")" = 1 ] || fail "not one line: $(cat "$MOF_TMP/err")"
echo "window_manager_lost: ok"
