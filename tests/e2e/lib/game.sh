# Shared by the real-window checks of the game itself (after lib/xvfb.sh).
# Usage: start_game BUILD [ARGS...]; sets GAME (pid) and WINDOW (id);
# stderr goes to $MOF_TMP/err.

fail() {
  echo "$(basename "$0" .sh): $*"
  echo "--- stderr:"
  cat "$MOF_TMP/err" 2>/dev/null
  exit 1
}

start_game() {
  local build=$1
  shift
  SDL_AUDIODRIVER=dummy "$build/mofurican" "$@" >"$MOF_TMP/out" 2>"$MOF_TMP/err" &
  GAME=$!
  MOF_PIDS+=($GAME)
  WINDOW=$(wait_for_window "$GAME") || fail "no window appeared"
}

# Takes screenshots into FILE until CHECK FILE passes, for up to SECONDS;
# then runs CHECK once more so that its complaint is seen.
shoot_until() {
  local file=$1 seconds=$2 end
  shift 2
  end=$(($(date +%s%N) + seconds * 1000000000))
  while [ "$(date +%s%N)" -lt "$end" ]; do
    screenshot "$file"
    "$@" "$file" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  "$@" "$file"
}

# Clicks at screen (X, Y) and expects the game to end with status 0 within
# a second.
click_ends_game() {
  local status=0
  xdotool mousemove "$1" "$2" click 1
  ends_within "$GAME" 1 || fail "still running a second after the click at ($1,$2)"
  wait "$GAME" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after the click"
}

# Clicks at screen (X, Y) and expects the game to go on.
click_is_ignored() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.3
  kill -0 "$GAME" 2>/dev/null || fail "a click at ($1,$2) ended the program"
}
