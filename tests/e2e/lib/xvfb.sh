# Shared by the real-window checks: a private X screen and clean-up.
# Usage: source tests/e2e/lib/xvfb.sh; start_xvfb; ... ; (cleanup runs on exit)

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
MOF_PIDS=()
MOF_TMP=$(mktemp -d)
# The game keeps the player's settings here: none of the user's own reach a
# check, and no check leaves any behind.
export XDG_CONFIG_HOME="$MOF_TMP/config"
# And the records of its games here.
export XDG_DATA_HOME="$MOF_TMP/data"

mof_cleanup() {
  kill_own KILL "${MOF_PIDS[@]}"
  rm -rf "$MOF_TMP"
}
trap mof_cleanup EXIT

# Starts Xvfb (1024x768x24, or the screen given as WxHxDEPTH) on a free
# display number and exports DISPLAY. -noreset: otherwise the server starts
# over whenever its last client leaves, and the next game that connects in
# that moment finds no display.
start_xvfb() {
  local fd_file="$MOF_TMP/display"
  rm -f "$fd_file"  # a screen started before wrote there too
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$fd_file" 2>"$MOF_TMP/xvfb.log" &
  MOF_PIDS+=($!)
  disown $!  # its end at clean-up is expected: no "Killed" notice
  wait_for "Xvfb to start" --while "$!" test -s "$fd_file" || { cat "$MOF_TMP/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$fd_file")"
}

# Starts a window manager on the screen (needed for fullscreen) and waits
# until it manages windows: one it has just announced may still be starting
# up, and drops the requests of windows that come meanwhile.
start_window_manager() {
  start_window_manager_announced
  xlogo -name mofurican-probe >/dev/null 2>&1 &
  local probe=$!
  probe_looks=0
  wait_for "the window manager to manage a window" --while "$WM_PID" manages_probe ||
    { cat "$MOF_TMP/wm.log"; return 1; }
  kill "$probe"
  wait "$probe" 2>/dev/null || true
}

# True once the probe window is managed; asks again for it to be shown
# every tenth look, as its first request may have been dropped.
manages_probe() {
  manages_window mofurican-probe && return 0
  probe_looks=$((probe_looks + 1))
  if [ $((probe_looks % 10)) = 0 ]; then
    for window in $(xdotool search --classname mofurican-probe 2>/dev/null); do xdotool windowmap "$window"; done
  fi
  return 1
}

# Starts a window manager and waits only until it has announced itself;
# sets WM_PID.
start_window_manager_announced() {
  openbox --sm-disable >"$MOF_TMP/wm.log" 2>&1 &
  WM_PID=$!
  MOF_PIDS+=($WM_PID)
  disown $WM_PID
  wait_for "the window manager to take the screen" --while "$WM_PID" window_manager_runs ||
    { cat "$MOF_TMP/wm.log"; return 1; }
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# True when the window manager lists the window of instance NAME as managed.
manages_window() {
  local windows managed
  windows=$(xdotool search --classname "$1" 2>/dev/null) || return 1
  managed=$(xprop -root _NET_CLIENT_LIST 2>/dev/null) || return 1
  for window in $windows; do
    [[ "$managed" == *"$(printf '0x%x' "$window")"* ]] && return 0
  done
  return 1
}

# Waits until the process PID has a visible window; prints its id.
wait_for_window() {
  wait_for "a window of process $1" --while "$1" has_visible_window "$1" >&2 || return 1
  visible_window_of "$1"
}

# True when process PID has a visible window; prints its id.
visible_window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 | grep .; }
has_visible_window() { visible_window_of "$1" >/dev/null; }

# Screenshot of the whole X screen as PNG.
screenshot() { xwd -root -silent | /usr/bin/convert xwd:- "png:$1"; }

# Waits until game PID has written the start line of its trace (the office
# screen is complete); false when the game ends first.
wait_for_office() {
  wait_for "the office screen" --while "$2" has_line "$1" '"event":"start"'
}

# ends_within PID: process PID ends within the waits' generous limit; says
# so when it does not.
ends_within() { wait_for "process $1 to end" has_ended "$1"; }
