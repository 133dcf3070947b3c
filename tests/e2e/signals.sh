#!/usr/bin/env bash
# SIGTERM and SIGINT end the real program like a click: promptly, with exit
# status 0, during the intro, in the middle of a job's animation and while
# it waits for a key; and at once while it opens a display, an audio device
# or a font that never answers.
set -eu
set -m  # background jobs keep SIGINT (a script's jobs would ignore it)
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb


# run_case SIGNAL WHEN: WHEN is intro, job or idle.
run_case() {
  local signal=$1 when=$2 trace="$MOF_TMP/trace-$1-$2" sounds="$MOF_TMP/sounds-$1-$2" status=0 sent
  : >"$trace"
  : >"$sounds"
  MOFURICAN_TEST_TRACE="$trace" MOFURICAN_TEST_SOUND_LOG="$sounds" start_game "$build"
  reach_moment "$when" "$trace" "$sounds" "$GAME" || fail "$signal/$when: did not get there"
  kill "-$signal" "$GAME"
  sent=$(date +%s%N)
  ends_within "$GAME" || fail "$signal/$when: still running after the signal"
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

# Stalls before the game is under way. Columns: what, the settings that
# make the stall, the state that shows the program is held in it.
python3 "$src/tests/e2e/lib/silent_server.py" "$MOF_TMP/silent" >"$MOF_TMP/held" &
MOF_PIDS+=($!)
disown $!  # ended at clean-up: no "Killed" notice
wait_for "the silent server" test -S "$MOF_TMP/silent" || fail "the silent server did not start"
stall_cases=(
  "a display that never lets the game in|XAUTHORITY=/dev/zero|reads_zeros"
  "a font configuration without end|FONTCONFIG_FILE=/dev/zero|reads_zeros"
  "a sound server that never answers|SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:$MOF_TMP/silent|held_by_server"
)
# The program has the endless file open.
reads_zeros() { ls -l "/proc/$1/fd" 2>/dev/null | grep -q ' /dev/zero$'; }
# The silent server holds one connection more than before the program.
held_by_server() { has_lines "$MOF_TMP/held" $((held_before + 1)); }
for row in "${stall_cases[@]}"; do
  IFS='|' read -r what settings stalled_in <<<"$row"
  for signal in TERM INT; do
    held_before=$(wc -l <"$MOF_TMP/held")
    # shellcheck disable=SC2086
    env SDL_AUDIODRIVER=dummy $settings "$build/mofurican" >/dev/null 2>"$MOF_TMP/err" &
    stalled=$!
    MOF_PIDS+=("$stalled")
    disown "$stalled"  # its end by the signal is expected: no job notice
    wait_for "the program to be held by $what" --while "$stalled" "$stalled_in" "$stalled" ||
      fail "$what: not held"
    kill "-$signal" "$stalled"
    ends_within "$stalled" || fail "$what: still running after SIG$signal"
    echo "signals: $signal while $what: ended"
  done
done
echo "signals: ok"
