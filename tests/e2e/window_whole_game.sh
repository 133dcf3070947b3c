#!/usr/bin/env bash
# A whole game in the real window, about five minutes: a careful player's
# 45 days (keys found beforehand with the headless runner, random value
# pinned at 0.5) reach the president's closing lines; there Left, Right and
# Esc do nothing, Down goes on, and a click ends the program at once, with
# its sound device closed. The real program's trace equals the runner's
# line for line.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
tools="$build/tests/tools"
[ -f "$tools/mofurican-audio-log.so" ] || fail "$tools/mofurican-audio-log.so is not built"
start_xvfb

random=0.5
days=$(
  cat <<'KEYS'
RRRD LLD RRRD RD LLLD LLD RRRRD RD LLLLD RRD LLLD RRD RRD LLLD RRRRD LLLLLD
RRD RD LLLD RD RD RD RRD LD D RD LLLLLD RRD LD RRD RD LLD RRRD LLD LLLD RD
LD RRRRRD LD LLLD RD RD LLLD RRRRRD LLLLD RRRD LLD RD LLLD RRRRD LLLD RD
RRRD LLD LLD RD RD RD RD LLLLLD RRRRD RD LLLLLD RRD LD RRD LLLD RD RD RD
RRD LD LLLLD RD RD RD RRD LD LLLD LD RRD RD RRD LD LLLD RD LLD RRRD RRD LD
LLLD RD RRRD LLLLLD RRRD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD
RD RD LLLLD RD RRRRD LLLD RD RD LLLD RD RD RD RD LLLLLD D RD RRRRD LLLD RD
RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD
RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD
LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLD RD RD
RD RD LLLLLD D RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD
LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD
RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD
RD RRRRD LLLD RD RD LLLD RD RD RD RD LLLLLD D RD RRRRD LLLD RD RD LLLLD RD
RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD RD RRRRD LLLD RD RD LLLLD
RD RD RD RD RD
KEYS
)
in_ending="L R E D D"

"$build/mofurican-headless" --random "$random" --keys "$days $in_ending" --trace "$MOF_TMP/headless.jsonl" ||
  fail "the headless runner failed"
python3 "$e2e_lib/traces.py" last "$MOF_TMP/headless.jsonl" Mode=2 EndStep=3 ended=false ||
  fail "these keys no longer reach the ending in the runner"

# The runner's letters as X key names.
xkeys=$(tr -d ' \n' <<<"$days $in_ending" | sed 's/L/Left /g; s/R/Right /g; s/D/Down /g; s/E/Escape /g')

trace="$MOF_TMP/real.jsonl"
log="$MOF_TMP/audio.log"
: >"$trace"
MOFURICAN_TEST_RANDOM=$random MOFURICAN_TEST_TRACE="$trace" MOFURICAN_AUDIO_LOG="$log" \
  LD_PRELOAD="$tools/mofurican-audio-log.so" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  "$build/mofurican" >/dev/null 2>"$MOF_TMP/err" &
game=$!
MOF_PIDS+=("$game")
wait_for_window "$game" >/dev/null || fail "no window appeared"
wait_for_office "$trace" "$game" || fail "the office screen did not come"

# Every key at once: they wait in the queue while the days go by.
# shellcheck disable=SC2086
xdotool key --delay 5 $xkeys
want=$(($(wc -w <<<"$xkeys") + 1))
# 45 days of real time: a limit of its own.
MOF_WAIT_SECONDS=900 wait_for "$want lines of the trace" --while "$game" has_lines "$trace" "$want" ||
  fail "only $(grep -c . "$trace") of $want trace lines"

python3 "$e2e_lib/traces.py" same "$MOF_TMP/headless.jsonl" "$trace" || fail "the traces differ"

xdotool mousemove 600 400 click 1
clicked=$(date +%s%N)
ends_cleanly "$game" "the click in the ending"
[ "$(tail -n1 "$log")" = close ] || fail "the sound device was not closed: $(tr '\n' ' ' <"$log")"
echo "window_whole_game: 45 days in the real window equal to the runner's;" \
  "the click in the ending ended it after $((($(date +%s%N) - clicked) / 1000000)) ms"
