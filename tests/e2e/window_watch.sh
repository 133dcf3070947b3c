#!/usr/bin/env bash
# Watching a record in the window (--replay): a game recorded from keys at
# irregular intervals, watched at x8 with a pause, stops at its last input
# on the record's own screen (the runner's --shot, but for the herd and the
# horoi) with the record's trace; taken over in the middle, the record is
# copied (the original unchanged), the keys after the take-over reach the
# game, and the copy plays in the runner to the very trace and sound
# requests of the watched and taken-over game. A bad record or link: one
# line, status 2.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb
keep_going=1
games_folder="$XDG_DATA_HOME/mofurican/games"
RANDOM=$$

lines() { grep -c . "$1" || true; }
pause() { sleep "0.$(printf '%03d' $((RANDOM % 400)))"; }
title() { xprop -id "$WINDOW" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
# game_wait CONDITION...: until CONDITION holds, while the game runs.
game_wait() { wait_for "$*" --while "$GAME" "$@"; }
titled() { [[ $(title) == *"$1"* ]]; }
at_least() { [ "$(lines "$1")" -ge "$2" ]; }
watch() { # TRACE RECORD
  : >"$1"
  MOFURICAN_TEST_TRACE="$1" MOFURICAN_TEST_SOUND_LOG="$1.sound" start_game "$build" --scale 1 --replay "$2"
}

# A game, its keys at irregular intervals, some in the middle of a job.
: >"$MOF_TMP/played"
MOFURICAN_TEST_TRACE="$MOF_TMP/played" start_game "$build" --scale 1
wait_for_office "$MOF_TMP/played" "$GAME" || fail "no office screen"
for key in Down Right Down Right Down Left Left Down Right Right Right Down; do
  xdotool key "$key"
  pause
done
game_wait at_least "$MOF_TMP/played" 13 || fail "the keys were not all handled"
xdotool key Escape
ends_cleanly "$GAME" "Esc"
record=$(ls "$games_folder"/*.rec)
cp "$record" "$MOF_TMP/original.rec"
"$build/mofurican-headless" --replay "$record" --trace "$MOF_TMP/runner.trace" --shot "$MOF_TMP/runner.png"

check_case="watched to its end"
watch "$MOF_TMP/watched" "$record"
game_wait titled "再生中 ×1" || fail "the title does not say the watch: $(title)"
game_wait at_least "$MOF_TMP/watched" 2 || fail "the watch did not get under way"
xdotool key space
game_wait titled "一時停止中" || fail "the title does not say paused: $(title)"
held=$(lines "$MOF_TMP/watched")
sleep 1
[ "$(lines "$MOF_TMP/watched")" -eq "$held" ] || fail "the game went on while paused"
xdotool key Down Left Return 8  # the game's keys do not reach the game; x8 from the pause on
xdotool key space
game_wait titled "再生中 ×8" || fail "the title does not say x8: $(title)"
game_wait titled "記録の終わり" || fail "the watch did not reach the record's end: $(title)"
head -n -1 "$MOF_TMP/runner.trace" | cmp -s - "$MOF_TMP/watched" ||
  fail "the watched trace is not the record's: $(diff <(head -n -1 "$MOF_TMP/runner.trace") "$MOF_TMP/watched" | head -n3 | cut -c1-160)"
screenshot "$MOF_TMP/watched.png"
python3 "$e2e_lib/same_screen.py" "$MOF_TMP/watched.png" "$MOF_TMP/runner.png" $((112 + 16)) $((84 + 12)) ||
  fail "the screen at the record's end is not the record's"
xdotool key Escape
ends_cleanly "$GAME" "Esc at the record's end"
[ "$(ls "$games_folder" | wc -l)" -eq 1 ] || fail "a record only watched was recorded"

check_case="taken over"
watch "$MOF_TMP/taken" "$record"
game_wait titled "再生中 ×1" || fail "the title does not say the watch: $(title)"
xdotool key 4
game_wait at_least "$MOF_TMP/taken" 6 || fail "the watch did not get under way"
xdotool key t
game_wait eval '[ "$(title)" = "株式会社モフリカン！" ]' || fail "the title after taking over: $(title)"
game_wait eval '[ "$(ls "$games_folder" | wc -l)" -eq 2 ]' || fail "no copy of the record was made"
copy=$(ls "$games_folder"/*.rec | sort | tail -n1)
handled=$(lines "$MOF_TMP/taken")
for key in Right Down Left Down; do
  xdotool key "$key"
  pause
done
game_wait at_least "$MOF_TMP/taken" $((handled + 4)) || fail "the keys after the take-over did not reach the game"
xdotool key Escape
ends_cleanly "$GAME" "Esc after the take-over"
cmp -s "$MOF_TMP/original.rec" "$record" || fail "the record watched was changed"
tail -n1 "$copy" | grep -q '^end esc ' || fail "the copy's end: $(tail -n1 "$copy")"
"$build/mofurican-headless" --replay "$copy" --trace "$MOF_TMP/copy.trace" --sound-log "$MOF_TMP/copy.sound" ||
  fail "the runner refused the copy"
cmp -s "$MOF_TMP/taken" "$MOF_TMP/copy.trace" ||
  fail "the copy's trace is not the game's: $(diff "$MOF_TMP/taken" "$MOF_TMP/copy.trace" | head -n3 | cut -c1-160)"
cmp -s "$MOF_TMP/taken.sound" "$MOF_TMP/copy.sound" ||
  fail "the copy's sound requests are not the game's: $(diff "$MOF_TMP/taken.sound" "$MOF_TMP/copy.sound" | head -n3)"

check_case="bad records"
refused() { # WHAT RECORD|LINK
  local out status=0
  out=$("$build/mofurican" --replay "$2" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ $out == *"$1"* ]] ||
    fail "--replay $2 -> status $status: $out"
}
refused "missing.rec: cannot be read" "$MOF_TMP/missing.rec"
sed '3s/^\([A-Z]\)[0-9]*/\19/' "$record" >"$MOF_TMP/changed.rec"
refused "changed.rec: line 3" "$MOF_TMP/changed.rec"
refused "the game's link: it has no #game=" "https://example.org/#lang=en"
checks_done "watched at x8 to its end, and taken over ($(lines "$MOF_TMP/taken") trace lines)"
