# Shared by every check script: its name, fail() and what the build knows.
# Usage: source tests/e2e/lib/checks.sh (after lib/xvfb.sh where a screen is
# needed).
#
# fail MESSAGE says what failed, in the case $check_case if the script names
# one, with the program's stderr when the script keeps it in $MOF_TMP/err
# and whatever a function fail_details of the script prints; then it ends
# the script with status 1. A script that sets keep_going=1 goes on with its
# other checks instead; checks_done then ends it with status 1 if any failed.

check_name=$(basename "$0" .sh)
e2e_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)  # with the checks' Python
source "$e2e_lib/wait.sh"
keep_going=0
failures=0
check_case=

# kill_own SIGNAL PID...: sends SIGNAL to those of the PIDs that are still
# children of this script. A child that ended long ago may have passed its
# number on: on a busy machine numbers come round again within minutes.
kill_own() {
  local signal=$1 pid
  shift
  for pid in "$@"; do
    if [ "$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$$" ]; then
      kill "-$signal" "$pid" 2>/dev/null || true  # it may have ended meanwhile
    fi
  done
}

fail() {
  echo "$check_name${check_case:+ ($check_case)}: FAIL: $*"
  if [ -n "${MOF_TMP:-}" ] && [ -s "$MOF_TMP/err" ]; then
    echo "--- stderr:"
    cat "$MOF_TMP/err"
  fi
  if declare -F fail_details >/dev/null; then fail_details; fi
  failures=$((failures + 1))
  [ "$keep_going" = 1 ] || exit 1
}

# checks_done [SUMMARY]: the end of a script that keeps going.
checks_done() {
  [ "$failures" -eq 0 ] || { echo "$check_name: $failures check(s) failed"; exit 1; }
  echo "$check_name: ${1:-ok}"
}

# cached BUILD NAME: the value of NAME in the build folder's CMake cache.
cached() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }

# game_languages BUILD: the codes of the build's languages, one a line,
# Japanese (the original) first, then those of its po/LINGUAS.
game_languages() {
  echo ja
  grep -v '^#' "$(cached "$1" CMAKE_HOME_DIRECTORY)/po/LINGUAS" | tr -s ' \t' '\n' | grep .
}

# copy_tree SOURCE COPY: the tree under test as it stands, uncommitted
# changes included, without its build folders: what git tracks (but for
# files deleted meanwhile) and what it would track.
copy_tree() {
  mkdir -p "$2"
  (cd "$1" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$2"
}
