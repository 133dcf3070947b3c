#!/usr/bin/env bash
# Fullscreen, the volume and the sound off, as the player last left them,
# come back at the next start from $XDG_CONFIG_HOME/mofurican/settings.ini;
# --fullscreen wins over the file; a broken file or a folder that cannot be
# written costs one line and nothing else.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
trace="$MOF_TMP/trace.jsonl"  # start_office writes it
file="$XDG_CONFIG_HOME/mofurican/settings.ini"
start_xvfb 1920x1080x24
start_window_manager


quit() {
  xdotool key Escape
  ends_within "$GAME" || fail "still running after Esc"
}

settings_say() { grep -q "^fullscreen=$1$" "$file" && grep -q "^volume=$2$" "$file" && grep -q "^mute=$3$" "$file"; }

# Waits for the file to hold fullscreen=$1 volume=$2 mute=$3.
settings_are() {
  wait_for "the settings $*" settings_say "$@" >/dev/null ||
    fail "wanted fullscreen=$1 volume=$2 mute=$3 in: $(cat "$file" 2>/dev/null)"
}

no_word() { [ ! -s "$MOF_TMP/err" ] || fail "$1: said $(cat "$MOF_TMP/err")"; }

# Nothing is written until the player changes something.
start_office "$build"
wait_geometry 560 240 800 600
xdotool key Right
wait_for "the key handled" has_lines "$trace" 2 || fail "the key was not handled"
[ ! -e "$file" ] || fail "a settings file without a change: $(cat "$file")"
xdotool key F11 m minus minus minus
wait_geometry 0 0 1920 1080
settings_are true 7 true
quit
no_word "the first run"

# The next run starts as the last one ended.
start_office "$build"
wait_geometry 0 0 1920 1080
xdotool key F11
wait_geometry 560 240 800 600
settings_are false 7 true
quit
no_word "the second run"

# The command line wins, and changes nothing in the file.
before=$(cat "$file")
start_office "$build" --fullscreen
wait_geometry 0 0 1920 1080
quit
[ "$(cat "$file")" = "$before" ] || fail "--fullscreen changed the file: $(cat "$file")"

# A broken file: the defaults and one line; the file is left as it was.
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff' >"$file"
cp "$file" "$MOF_TMP/broken"
start_office "$build"
wait_geometry 560 240 800 600
[ "$(cat "$MOF_TMP/err")" = "mofurican: cannot read the settings in $file (not a settings file); starting with the defaults" ] ||
  fail "the line for a broken file: $(cat "$MOF_TMP/err")"
quit
cmp -s "$file" "$MOF_TMP/broken" || fail "the broken file was changed without a change of the player"
: >"$file"
start_office "$build"
[ "$(grep -c 'not a settings file' "$MOF_TMP/err")" -eq 1 ] || fail "an empty file: $(cat "$MOF_TMP/err")"
quit

# A settings folder that cannot be written (for root: a file where the
# folder should be): one line, however often the player changes something.
rm -rf "$XDG_CONFIG_HOME/mofurican"
if [ "$(id -u)" -eq 0 ]; then
  : >"$XDG_CONFIG_HOME/mofurican"
else
  chmod 555 "$XDG_CONFIG_HOME"
fi
start_office "$build"
xdotool key m m minus KP_Add equal
xdotool key Right
wait_for "the key handled" --while "$GAME" has_lines "$trace" 2 || true
[ "$(grep -c . "$trace")" -eq 2 ] || fail "the game did not go on: $(cut -c1-40 "$trace")"
[ "$(grep -c . "$MOF_TMP/err")" -eq 1 ] && grep -q "^mofurican: cannot keep the settings in .*; the game goes on$" "$MOF_TMP/err" ||
  fail "the line for a folder that cannot be written: $(cat "$MOF_TMP/err")"
quit
chmod 755 "$XDG_CONFIG_HOME"

# Settings kept in the player's own folder and linked into place: the link
# stays a link, its private file stays private and gets the change.
rm -rf "$XDG_CONFIG_HOME/mofurican"
mkdir -p "$XDG_CONFIG_HOME/mofurican" "$MOF_TMP/dotfiles"
printf '[mofurican]\nfullscreen=false\nvolume=5\nmute=false\n' >"$MOF_TMP/dotfiles/settings.ini"
chmod 600 "$MOF_TMP/dotfiles/settings.ini"
rm -f "$file"
ln -s "$MOF_TMP/dotfiles/settings.ini" "$file"
start_office "$build"
xdotool key m
wait_for "the change in the linked file" has_line "$MOF_TMP/dotfiles/settings.ini" '^mute=true$' || true
quit
[ -L "$file" ] || fail "the linked settings file became a plain file"
[ "$(stat -c %a "$MOF_TMP/dotfiles/settings.ini")" = 600 ] || fail "the private settings file became $(stat -c %a "$MOF_TMP/dotfiles/settings.ini")"
grep -q '^mute=true$' "$MOF_TMP/dotfiles/settings.ini" || fail "the change did not reach the linked file"

# A file over 64 KB is said to be too large.
rm -f "$file"
head -c 70000 /dev/zero | tr '\0' '#' >"$file"
start_office "$build"
grep -q "(larger than 64 KB: not a settings file)" "$MOF_TMP/err" || fail "a file over 64 KB: $(cat "$MOF_TMP/err")"
quit

# A relative XDG_CONFIG_HOME is ignored, as the desktop's rules say: the
# settings go under $HOME/.config, never into the current folder.
mkdir -p "$MOF_TMP/home" "$MOF_TMP/here"
cd "$MOF_TMP/here"
HOME="$MOF_TMP/home" XDG_CONFIG_HOME=relative start_office "$build"
xdotool key m
wait_for "the settings under \$HOME/.config" test -e "$MOF_TMP/home/.config/mofurican/settings.ini" || true
quit
cd - >/dev/null
[ -e "$MOF_TMP/home/.config/mofurican/settings.ini" ] || fail "a relative XDG_CONFIG_HOME: nothing under \$HOME/.config"
[ ! -e "$MOF_TMP/here/relative" ] || fail "a relative XDG_CONFIG_HOME was taken from the current folder"
echo "settings_file: ok"
