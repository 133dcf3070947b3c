#!/usr/bin/env bash
# Without a display the real program says so in one line naming DISPLAY and
# ends with status 1: no crash, no invisible game.
set -eu
source "$(dirname "$0")/lib/checks.sh"
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# check NAME ENV...: runs the program with the given environment changes.
check() {
  local name=$1 status=0
  shift
  timeout -s KILL 20 env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" "$build/mofurican" \
    >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
  [ "$status" -eq 1 ] || fail "($name) exit status $status: $(cat "$tmp/err")"
  [ ! -s "$tmp/out" ] || fail "($name) wrote to standard output"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q DISPLAY "$tmp/err" ||
    fail "($name) wanted one line naming DISPLAY, got: $(cat "$tmp/err")"
  echo "no_display ($name): $(cat "$tmp/err")"
}

check "no DISPLAY" -u DISPLAY
check "empty DISPLAY" DISPLAY=
# A display number no server listens on.
check "no X server" DISPLAY=:4711
echo "no_display: ok"
