#!/usr/bin/env bash
# One short real-window session under valgrind's memcheck: the intro, a
# day's cards and the next day's first, Esc. No invalid access, no use of
# an undefined value and no leak in the game's own code; what the system
# libraries do wrong is kept in tests/valgrind.supp, with the reasons.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
command -v valgrind >/dev/null || fail "not installed (Debian package valgrind)"
start_xvfb

log="$MOF_TMP/memcheck"
trace="$MOF_TMP/trace"
fail_details() {
  echo "--- memcheck:"
  cat "$log".* 2>/dev/null || true
}

# COUNT: waits, as long as valgrind may take, for COUNT lines of the trace.
wait_for_lines() { MOF_WAIT_SECONDS=600 wait_for "$1 lines of the trace" --while "$game" has_lines "$trace" "$1"; }

: >"$trace"
MOFURICAN_TEST_RANDOM=0.5 MOFURICAN_TEST_TRACE="$trace" SDL_VIDEODRIVER=x11 \
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --num-callers=40 --suppressions="$src/tests/valgrind.supp" \
  --gen-suppressions=all --log-file="$log.%p" "$build/mofurican" >/dev/null 2>"$MOF_TMP/err" &
game=$!
MOF_PIDS+=("$game")
wait_for_lines 1 || fail "the office screen did not come"
# A whole day's six cards and the first of the next day; they wait in the
# queue while the jobs run.
day="Down Right Down Right Down Right Down Right Down Right Down Left Left Left Left Left Down"
# shellcheck disable=SC2086
xdotool key $day
wait_for_lines 18 || fail "the cards were not all played"
tail -n1 "$trace" | grep -q '"Day":2' || fail "the second day did not come"
xdotool key Escape
ends_cleanly "$game" "Esc"
# The game's own report, and those of any process it forked (a session-bus
# launcher, for one).
grep -q "ERROR SUMMARY: 0 errors" "$log.$game" || fail "memcheck did not finish its report"
for report in "$log".*; do
  grep -q "ERROR SUMMARY: 0 errors" "$report" || fail "errors in $report"
done
echo "valgrind: $(grep -o 'ERROR SUMMARY: .*' "$log.$game")"
echo "valgrind: $(grep -o 'definitely lost: .*' "$log.$game" || echo 'definitely lost: nothing')"
echo "valgrind: ok"
