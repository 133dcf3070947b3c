# Shared by the real-window checks of the game itself (after lib/xvfb.sh
# and lib/checks.sh).
# Usage: start_game BUILD [ARGS...]; sets GAME (pid) and WINDOW (id);
# stderr goes to $MOF_TMP/err.

start_game() {
  local build=$1
  shift
  SDL_AUDIODRIVER=dummy "$build/mofurican" "$@" >"$MOF_TMP/out" 2>"$MOF_TMP/err" &
  GAME=$!
  MOF_PIDS+=($GAME)
  WINDOW=$(wait_for_window "$GAME") || fail "no window appeared"
}

# Watches the screen until CHECK FILE passes on one of its pictures, which
# is then left in FILE; when none does within the waits' limit, runs CHECK
# once more on the last so that its complaint is seen. Pictures are taken as
# fast as the screen gives them and checked in order behind, so a screen that
# stands only a moment (the title board's two seconds) is caught however
# slowly the checks run on a busy machine.
shoot_until() {
  local file=$1 frames taker n=0
  shift
  frames=$(mktemp -d "$MOF_TMP/frames.XXXXXX")
  take_frames "$frames" &
  taker=$!
  until [ -e "$frames/done" ] && [ ! -e "$frames/$n.png" ]; do
    if [ ! -e "$frames/$n.png" ]; then
      sleep 0.02
    elif "$@" "$frames/$n.png" >/dev/null 2>&1; then
      touch "$frames/stop"
      wait "$taker" || true
      mv "$frames/$n.png" "$file"
      rm -rf "$frames"
      return 0
    else
      rm -f "$frames/$((n - 1)).png"  # the last one stays for the complaint
      n=$((n + 1))
    fi
  done
  echo "$check_name: waited ${MOF_WAIT_SECONDS:-120} s for a screen that passes $1"
  mv "$frames/$((n - 1)).png" "$file" 2>/dev/null || screenshot "$file"
  rm -rf "$frames"
  "$@" "$file"
}

# Pictures of the screen into DIR as 0.png, 1.png, ..., each whole before
# its name appears, at most 30 ahead of those not yet checked, until DIR/stop
# appears or the waits' limit passes; then DIR/done.
take_frames() {
  local dir=$1 end=$(($(date +%s) + ${MOF_WAIT_SECONDS:-120})) i=0
  while [ ! -e "$dir/stop" ] && [ "$(date +%s)" -lt "$end" ]; do
    if [ -e "$dir/$((i - 30)).png" ]; then
      sleep 0.02
    elif screenshot "$dir/next.png"; then
      mv "$dir/next.png" "$dir/$i.png"
      i=$((i + 1))
    fi
  done
  touch "$dir/done"
}

# matches_runner RUNNER.png SHOT: the window, centred on the 1024x768 screen
# at scale 1, shows the runner's picture.
matches_runner() { python3 "$e2e_lib/same_screen.py" "$2" "$1" $((112 + 16)) $((84 + 12)); }

# ends_cleanly PID WHAT: the game PID ends after WHAT, within the waits' limit,
# with status 0.
ends_cleanly() {
  local status=0
  ends_within "$1" || { fail "still running after $2"; return; }
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after $2"
}

# Clicks at screen (X, Y) and expects the game to end with status 0.
click_ends_game() {
  xdotool mousemove "$1" "$2" click 1
  ends_cleanly "$GAME" "the click at ($1,$2)"
}

# Clicks at screen (X, Y) and expects the game to go on.
click_is_ignored() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.3
  kill -0 "$GAME" 2>/dev/null || fail "a click at ($1,$2) ended the program"
}

# start_game with the random source pinned at 0.5 and the trace written to
# $MOF_TMP/trace.jsonl; returns once the office screen is complete.
start_office() {
  local build=$1
  shift
  : >"$MOF_TMP/trace.jsonl"
  MOFURICAN_TEST_RANDOM=0.5 MOFURICAN_TEST_TRACE="$MOF_TMP/trace.jsonl" start_game "$build" "$@"
  wait_for_office "$MOF_TMP/trace.jsonl" "$GAME" || fail "no office screen"
}

# True when the game's window has the geometry X Y W H.
geometry_is() {
  local geometry want
  geometry=$(xwininfo -id "$WINDOW")
  for want in "Absolute upper-left X:  $1" "Absolute upper-left Y:  $2" "Width: $3" "Height: $4"; do
    grep -qF "$want" <<<"$geometry" || return 1
  done
}

# Waits for the window to have the geometry X Y W H.
wait_geometry() {
  wait_for "the window at $*" geometry_is "$@" ||
    fail "wanted the window at $* but: $(xwininfo -id "$WINDOW" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
}

# reach_moment MOMENT TRACE SOUND_LOG PID: returns once game PID, started
# with both test logs, is at MOMENT: intro (its chime requested, the office
# not yet complete), job (Down pressed and the first card's job under way:
# its first step has sounded; it lasts several hundred milliseconds more) or
# idle (the office screen complete, waiting for a key).
reach_moment() {
  local moment=$1 trace=$2 sounds=$3 pid=$4 before
  case $moment in
    intro) wait_for "the intro's chime" --while "$pid" has_line "$sounds" ' se ' ;;
    idle) wait_for_office "$trace" "$pid" ;;
    job)
      wait_for_office "$trace" "$pid" || return 1
      before=$(grep -c ' se ' "$sounds" || true)
      xdotool key Down
      wait_for "the first step of the job" --while "$pid" has_line "$sounds" ' se ' $((before + 1))
      ;;
  esac
}
