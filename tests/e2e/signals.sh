#!/usr/bin/env bash
# SIGTERM and SIGINT end the real program like a click: promptly, with exit
# status 0, during the intro, in the middle of a job's animation and while
# it waits for a key.
set -eu
set -m  # background jobs keep SIGINT (a script's jobs would ignore it)
build="$1"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
source "$src/tests/e2e/lib/xvfb.sh"
source "$src/tests/e2e/lib/game.sh"
start_xvfb


# run_case SIGNAL WHEN: WHEN is intro, job or idle.
run_case() {
  local signal=$1 when=$2 trace="$MOF_TMP/trace-$1-$2" status=0 i sent
  : >"$trace"
  MOFURICAN_TEST_TRACE="$trace" start_game "$build"
  case $when in
    intro) sleep 0.2 ;;
    job)
      wait_for_office "$trace" "$GAME" || fail "no office screen"
      xdotool key Down
      sleep 0.5
      ;;
    idle)
      wait_for_office "$trace" "$GAME" || fail "no office screen"
      sleep 0.3
      ;;
  esac
  kill "-$signal" "$GAME"
  sent=$(date +%s%N)
  ends_within "$GAME" 1 || fail "$signal/$when: still running a second after the signal"
  wait "$GAME" || status=$?
  [ "$status" -eq 0 ] || fail "$signal/$when: exit status $status"
  case $when in
    intro) grep -q '"event":"start"' "$trace" && fail "$signal/$when: the intro went on" ;;
    job) grep -q '"event":"D"' "$trace" && fail "$signal/$when: the job ran to its end first" ;;
  esac
  echo "signals: $signal during $when: ended after $((($(date +%s%N) - sent) / 1000000)) ms"
}

for when in intro job idle; do
  for signal in TERM INT; do run_case "$signal" "$when"; done
done
echo "signals: ok"
