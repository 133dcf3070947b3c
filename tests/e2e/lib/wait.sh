# Waiting for a state of the programs a check drives, never for a time that
# usually suffices. One generous limit for every wait, MOF_WAIT_SECONDS
# (default 120): a loaded machine makes a check slower, not red; a state that
# never comes is named when the limit is reached.
# Sourced by lib/checks.sh and lib/xvfb.sh.
#
#   wait_for WHAT [--while PID] COMMAND...
#       runs COMMAND every 20 ms until it succeeds; returns 1 after saying
#       what it waited for when the limit passes or process PID ends first.
#   has_lines FILE N         FILE has at least N whole lines
#   has_line FILE REGEX [N]  at least N (default 1) lines of FILE match REGEX
#   has_ended PID            process PID is gone

wait_for() {
  local what=$1 pid= limit=${MOF_WAIT_SECONDS:-120} end
  shift
  if [ "$1" = --while ]; then
    pid=$2
    shift 2
  fi
  end=$(($(date +%s) + limit))
  until "$@"; do
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      "$@" && return 0
      echo "${check_name:-check}: the program ended before $what"
      return 1
    fi
    if [ "$(date +%s)" -ge "$end" ]; then
      echo "${check_name:-check}: waited $limit s for $what"
      return 1
    fi
    sleep 0.02
  done
}

has_lines() { [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ]; }

has_line() { [ "$(grep -c -- "$2" "$1" 2>/dev/null)" -ge "${3:-1}" ]; }

has_ended() { ! kill -0 "$1" 2>/dev/null; }
