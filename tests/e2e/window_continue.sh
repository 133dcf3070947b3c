#!/usr/bin/env bash
# --continue: a game killed with SIGKILL in the middle of a job, and one
# ended with Esc, go on where they were. The screen after continuing is the
# runner's screen of the record (but for the herd and the horoi, whose frames
# depend on the moment), the game goes on being recorded in the same file,
# and its whole trace is the one the runner gives for that record: the game
# as if it had never been interrupted.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb
keep_going=1
games_folder="$XDG_DATA_HOME/mofurican/games"

lines() { grep -c . "$1" || true; }
wait_lines() { wait_for "$2 lines of $1" --while "$GAME" has_lines "$1" "$2"; } # TRACE COUNT
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.15; done; }
inputs() { grep -c '^[LRUDEXC][0-9]' "$1" || true; }

play() { # TRACE ARGS...
  local trace=$1
  shift
  : >"$trace"
  : >"$trace.sound"
  MOFURICAN_TEST_TRACE="$trace" MOFURICAN_TEST_SOUND_LOG="$trace.sound" start_game "$build" "$@"
  wait_for_office "$trace" "$GAME" || fail "no office screen"
}

for how in kill esc; do
  check_case=$how
  rm -rf "$games_folder"
  play "$MOF_TMP/first"
  keys Down Right Down Right
  wait_lines "$MOF_TMP/first" 5 || fail "the first keys were not handled"
  if [ $how = kill ]; then
    xdotool key Down
    wait_lines "$MOF_TMP/first" 6 || true
    xdotool key Right
    wait_lines "$MOF_TMP/first" 7 || fail "the Right was not handled"
    reach_moment job "$MOF_TMP/first" "$MOF_TMP/first.sound" "$GAME" || fail "the job did not get under way"
    kill -KILL "$GAME"
    wait "$GAME" 2>/dev/null || true
  else
    keys Escape
    ends_cleanly "$GAME" "Esc"
  fi
  record=$(ls "$games_folder"/*.rec)

  play "$MOF_TMP/continued" --continue
  [ "$(ls "$games_folder"/*.rec)" = "$record" ] || fail "the continued game is not recorded in the same file"
  wait_lines "$MOF_TMP/continued" $(($(inputs "$record") + 1)) || fail "the record was not played through"
  "$build/mofurican-headless" --replay "$record" --shot "$MOF_TMP/runner.png"
  shoot_until "$MOF_TMP/window.png" matches_runner "$MOF_TMP/runner.png" || fail "the screen after continuing is not the record's"

  handled=$(lines "$MOF_TMP/continued")
  keys Right Down Left Down
  wait_lines "$MOF_TMP/continued" $((handled + 4)) || fail "the keys after continuing"
  keys Escape
  ends_cleanly "$GAME" "Esc after continuing"
  "$build/mofurican-headless" --replay "$record" --trace "$MOF_TMP/runner.trace"
  cmp -s "$MOF_TMP/continued" "$MOF_TMP/runner.trace" ||
    fail "the continued game's trace is not the record's: $(diff "$MOF_TMP/continued" "$MOF_TMP/runner.trace" | head -n3 | cut -c1-160)"
  [ "$(lines "$MOF_TMP/continued")" -ge 9 ] || fail "too few trace lines: $(lines "$MOF_TMP/continued")"
  tail -n1 "$record" | grep -q '^end esc ' || fail "the record's end: $(tail -n1 "$record")"
  echo "window_continue: the game ended by $how went on"
done

check_case=
# Nothing to continue: a new game, and a line that says so.
rm -rf "$games_folder"
play "$MOF_TMP/fresh" --continue
grep -q "no unfinished game to continue; a new game starts" "$MOF_TMP/err" || fail "no word that a new game starts"
keys Escape
ends_cleanly "$GAME" "Esc"

# --games lists it, and says why a file that is no record is refused.
echo junk >"$games_folder/1999-01-01-000000000.rec"
"$build/mofurican" --games >"$MOF_TMP/games" || fail "--games failed"
record=$(ls "$games_folder"/2*.rec | grep -v 1999)
grep -qxF "$(head -n1 "$record" | cut -d' ' -f6)  ja  day 1  score 0  esc  $record" "$MOF_TMP/games" ||
  fail "--games: $(cat "$MOF_TMP/games")"
tail -n1 "$MOF_TMP/games" | grep -q "^refused: .*1999-01-01-000000000.rec: line 1: this is not a game's record$" ||
  fail "--games on a file that is no record: $(cat "$MOF_TMP/games")"
checks_done
