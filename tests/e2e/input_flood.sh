#!/usr/bin/env bash
# 5,000 keys sent to the real window as fast as xdotool can, while jobs
# animate: every key is handled once, in order. With the random value
# pinned the timers do not change the game, so the real program's trace
# must equal, line for line, the headless runner's fed the same keys.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb

keys=5000
random=0.5
python3 "$e2e_lib/flood_keys.py" "$keys" >"$MOF_TMP/keys"
script=$(sed -n 1p "$MOF_TMP/keys")
xkeys=$(sed -n 2p "$MOF_TMP/keys")

"$build/mofurican-headless" --random "$random" --keys "$script" --trace "$MOF_TMP/headless.jsonl" ||
  fail "the headless runner failed"

trace="$MOF_TMP/real.jsonl"
: >"$trace"
MOFURICAN_TEST_RANDOM=$random MOFURICAN_TEST_TRACE="$trace" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  "$build/mofurican" >/dev/null 2>"$MOF_TMP/err" &
game=$!
MOF_PIDS+=("$game")
wait_for_window "$game" >/dev/null || fail "no window appeared"
wait_for_office "$trace" "$game" || fail "the office screen did not come"

sent_at=$(date +%s%N)
# shellcheck disable=SC2086
xdotool key --delay 0 $xkeys
echo "input_flood: $keys keys sent in $((($(date +%s%N) - sent_at) / 1000000)) ms"

# Handled one by one as the jobs finish: wait while the trace grows, until
# it stood still for half a minute.
last=-1
still=0
while [ "$still" -lt 15 ]; do
  now=$(grep -c . "$trace")
  [ "$now" -gt "$keys" ] && break
  kill -0 "$game" 2>/dev/null || break
  if [ "$now" -eq "$last" ]; then still=$((still + 1)); else still=0; fi
  last=$now
  sleep 2
done
handled=$(($(grep -c . "$trace") - 1))

xdotool key Escape
ends_cleanly "$game" "Esc"
python3 "$e2e_lib/traces.py" same "$MOF_TMP/headless.jsonl" "$trace" "$keys" || fail "the traces differ"
echo "input_flood: ok ($handled handled)"
