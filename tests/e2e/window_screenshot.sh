#!/usr/bin/env bash
# F12 saves the game's picture, unscaled, as a PNG in the pictures folder the
# desktop names, with one line naming it; its pixels are the runner's. A
# folder that cannot be written: one line, and the game goes on.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
trace="$MOF_TMP/trace.jsonl"  # start_office writes it
start_xvfb 2560x1440x24
export HOME="$MOF_TMP/home"
mkdir -p "$HOME/Pictures" "$HOME/My shots" "$XDG_CONFIG_HOME"

# Waits until file $1 has $2 lines.
wait_lines() { wait_for "$2 lines in $1" has_lines "$1" "$2" || fail "wanted $2 lines in $1: $(cat "$1")"; }


# The desktop's own pictures folder, with a blank in its name.
echo 'XDG_PICTURES_DIR="$HOME/My shots"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
start_office "$build"
xdotool key Right Right
wait_lines "$trace" 3
xdotool key F12
wait_lines "$MOF_TMP/out" 1
line=$(cat "$MOF_TMP/out")
shot=$(ls "$HOME/My shots"/mofurican-*.png 2>/dev/null) || fail "no screenshot in the pictures folder: $line"
[ "$line" = "mofurican: screenshot saved to $shot" ] || fail "the line: $line"
[[ $(basename "$shot") =~ ^mofurican-20[0-9]{2}-[01][0-9]-[0-3][0-9]-[0-2][0-9][0-5][0-9][0-6][0-9]\.png$ ]] ||
  fail "the name: $shot"
[ "$(identify -format '%wx%h' "$shot")" = 768x576 ] || fail "not 768x576: $(identify "$shot")"
"$build/mofurican-headless" --random 0.5 --keys "RR" --shot "$MOF_TMP/runner.png"
python3 "$src/tests/e2e/lib/same_screen.py" "$shot" "$MOF_TMP/runner.png" 0 0 || fail "the screenshot's pixels"
xdotool key F12
wait_lines "$MOF_TMP/out" 2
[ "$(ls "$HOME/My shots" | wc -l)" -eq 2 ] || fail "the second screenshot: $(ls "$HOME/My shots")"
[ "$(grep -c . "$trace")" -eq 3 ] || fail "F12 reached the game"
xdotool key Escape
ends_within "$GAME" || fail "still running after Esc"

# No folder named: ~/Pictures.
rm "$XDG_CONFIG_HOME/user-dirs.dirs"
start_office "$build"
xdotool key F12
wait_lines "$MOF_TMP/out" 1
ls "$HOME/Pictures"/mofurican-*.png >/dev/null 2>&1 || fail "no screenshot in ~/Pictures: $(cat "$MOF_TMP/out")"
xdotool key Escape
ends_within "$GAME" || fail "still running after Esc"

# A pictures folder that cannot be written (for root, one in /proc).
locked="$MOF_TMP/locked"
mkdir "$locked"
chmod 555 "$locked"
[ "$(id -u)" -ne 0 ] || locked=/proc/1
echo "XDG_PICTURES_DIR=\"$locked\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
start_office "$build"
xdotool key F12
wait_lines "$MOF_TMP/err" 1
[[ $(cat "$MOF_TMP/err") == "mofurican: cannot save the screenshot in $locked ("*"); the game goes on" ]] ||
  fail "the line for a folder that cannot be written: $(cat "$MOF_TMP/err")"
[ "$(grep -c . "$MOF_TMP/err")" -eq 1 ] || fail "more than one line"
xdotool key Right
wait_lines "$trace" 2
xdotool key Escape
ends_within "$GAME" || fail "still running after Esc"
echo "window_screenshot: ok"
