#!/bin/bash
# The real game's sound, heard through SDL's disk driver, from a program
# folder whose path holds blanks: the intro's chime, then the music from the
# office screen on, until Esc. Then the same game without a sound device and
# without its sound files: it runs and quits as usual, with at most one line
# on stderr for each kind of trouble.
# Usage: sound_real_game.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/lib/window.sh"
keep_going=1
start_xvfb

# Runs the game in folder $1 for $2 seconds, then presses Esc; the rest of
# the arguments are set in its environment. Its stderr goes to $1/stderr.
play_for() {
  local folder=$1 seconds=$2
  shift 2
  env "$@" "$folder/mofurican" 2>"$folder/stderr" &
  local pid=$!
  MOF_PIDS+=("$pid")
  wait_for_window "$pid" >/dev/null || { fail "no window in $folder"; return; }
  sleep "$seconds"
  xdotool mousemove 512 384 key Escape
  ends_cleanly "$pid" 5 "Esc"
}

game="$MOF_TMP/games/mofu rican 1"
mkdir -p "$game"
cp "$build/mofurican" "$game/"
cp -r "$build/se" "$build/bg" "$game/"
play_for "$game" 7 SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$game/out.raw"
[ -s "$game/stderr" ] && fail "stderr with all sound files in place: $(cat "$game/stderr")"

python3 "$e2e_lib/heard.py" "$game/out.raw" || fail "the game was not heard as it should be"

# No sound device.
play_for "$game" 4 SDL_AUDIODRIVER=nonexistent
lines=$(wc -l <"$game/stderr")
[ "$lines" -eq 1 ] || fail "without a sound device stderr has $lines lines: $(cat "$game/stderr")"

# No sound files: one line for the effects, one for the music.
bare="$MOF_TMP/games/bare"
mkdir -p "$bare"
cp "$build/mofurican" "$bare/"
play_for "$bare" 5 SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$bare/out.raw"
lines=$(wc -l <"$bare/stderr")
[ "$lines" -eq 2 ] || fail "without sound files stderr has $lines lines: $(cat "$bare/stderr")"
checks_done
