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

# Runs the game in folder $1 until the office screen is complete and its
# music asked for, and then until the sound device has been given $2 seconds
# more (with SDL's disk driver, whose file is $3; - for none); then, with
# the game's window holding the keyboard, presses Esc. The rest of the
# arguments are set in its environment. Its stderr goes to $1/stderr.
play_for() {
  local folder=$1 seconds=$2 raw=$3 pid window
  shift 3
  : >"$folder/trace"
  : >"$folder/sounds"
  env MOFURICAN_TEST_TRACE="$folder/trace" MOFURICAN_TEST_SOUND_LOG="$folder/sounds" "$@" \
    "$folder/mofurican" 2>"$folder/stderr" &
  pid=$!
  MOF_PIDS+=("$pid")
  window=$(wait_for_window "$pid") || { fail "no window in $folder"; return; }
  wait_for_office "$folder/trace" "$pid" || { fail "no office screen in $folder"; return; }
  wait_for "the music asked for" --while "$pid" has_line "$folder/sounds" 'mci play' ||
    { fail "the music was not asked for in $folder"; return; }
  if [ "$raw" != - ]; then
    local heard
    heard=$(stat -c %s "$raw" 2>/dev/null || echo 0)
    wait_for "$seconds s of sound after the office screen" --while "$pid" holds_bytes "$raw" \
      $((heard + seconds * 44100 * 4)) || { fail "the sound stopped in $folder"; return; }
  fi
  xdotool mousemove 512 384
  wait_for "the keyboard on the game's window" has_focus "$window" || { fail "the window never had the keyboard"; return; }
  xdotool key Escape
  ends_cleanly "$pid" "Esc"
}

# True when FILE holds at least N bytes.
holds_bytes() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge "$2" ]; }
# True when the keyboard goes to WINDOW.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

game="$MOF_TMP/games/mofu rican 1"
mkdir -p "$game"
cp "$build/mofurican" "$game/"
cp -r "$build/se" "$build/bg" "$game/"
play_for "$game" 3 "$game/out.raw" SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$game/out.raw"
[ -s "$game/stderr" ] && fail "stderr with all sound files in place: $(cat "$game/stderr")"

python3 "$e2e_lib/heard.py" "$game/out.raw" || fail "the game was not heard as it should be"

# No sound device.
play_for "$game" 0 - SDL_AUDIODRIVER=nonexistent
lines=$(wc -l <"$game/stderr")
[ "$lines" -eq 1 ] || fail "without a sound device stderr has $lines lines: $(cat "$game/stderr")"

# No sound files: one line for the effects, one for the music.
bare="$MOF_TMP/games/bare"
mkdir -p "$bare"
cp "$build/mofurican" "$bare/"
play_for "$bare" 0 - SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$bare/out.raw"
lines=$(wc -l <"$bare/stderr")
[ "$lines" -eq 2 ] || fail "without sound files stderr has $lines lines: $(cat "$bare/stderr")"
checks_done
