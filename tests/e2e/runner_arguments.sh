#!/usr/bin/env bash
# Bad arguments of the headless runner: exit status 2 and one line each;
# failed writes: status 1, one line, and no partial or emptied file.
set -u
runner="$(cd "$1" && pwd)/mofurican-headless"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "$0")/lib/wait.sh"
fail=0

expect_bad() {
  local out status
  out=$("$runner" "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [ -z "$out" ] || [[ $out == *$'\e'* ]]; then
    echo "FAIL: $* -> status $status, message: $out"
    fail=1
  fi
}

expect_bad --bogus
expect_bad --seed
expect_bad --seed abc
expect_bad --seed 99999999999999999999999
expect_bad --random 1
expect_bad --random -0.1
expect_bad --random nan
expect_bad --random 0.5x
expect_bad --seed 1 --random 0.5
expect_bad --gap -5
expect_bad --gap 4294967296
expect_bad --gap 2147483648
expect_bad --gap 86400001
expect_bad --keys "3Q"
expect_bad --keys "99999999999D"
expect_bad --keys "2000000D"
expect_bad --keys "$(printf '1000000L %.0s' 1 2)"
expect_bad --keys "$(printf '5000L %.0s' $(seq 201))"
expect_bad --keys $'3D\n\e[2J?'
expect_bad $'--bogus\nline'
expect_bad --keys "12"
expect_bad --keys "=2 D"
expect_bad --keys "=abc"
expect_bad --trace /nonexistent/dir/trace.jsonl
expect_bad --shot /nonexistent/dir/shot.png
expect_bad --sound-log /nonexistent/dir/sound.log
expect_bad --trace "$tmp"   # a directory
expect_bad --lang
expect_bad --lang de
expect_bad --lang EN
expect_bad --lang ""
expect_bad --keys 4D --gap 86400000  # more than three days of virtual time
expect_bad --keys 1000000L --gap 260
expect_bad --lang $'en\nfake\e[2J'
expect_bad --lang=$'en\nfake\e[2J'
expect_bad --lang=
expect_bad --gap=
expect_bad --gap=86400001
expect_bad --seed=1 --random=0.5
expect_bad --help=1
expect_bad --version=1

# Writes that fail: one line naming the file, status 1, and no partial or
# emptied file left behind. Columns: what, the shell command (the runner is
# $R), the file that must keep its old contents (or nothing).
write_cases=(
  "trace on a full device|\$R --trace /dev/full|"
  "sound log on a full device|\$R --sound-log /dev/full|"
  "screenshot on a full device|\$R --shot /dev/full|"
  "trace on a full standard output|\$R --trace - >/dev/full|"
  "screenshot on a full standard output|\$R --shot - >/dev/full|"
  "trace on a full disk|(trap '' XFSZ; ulimit -f 1; exec \$R --trace \$tmp/old)|old"
  "sound log on a full disk|(trap '' XFSZ; ulimit -f 1; exec \$R --sound-log \$tmp/old)|old"
  "screenshot on a full disk|(trap '' XFSZ; ulimit -f 1; exec \$R --shot \$tmp/old)|old"
)
R="$runner --seed 3 --gap 1 --keys $(printf "RL%.0s" $(seq 1000))"
for row in "${write_cases[@]}"; do
  IFS='|' read -r what command keeps <<<"$row"
  echo old >"$tmp/old"
  status=0
  out=$(eval "$command" 2>&1 >/dev/null) || status=$?
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [[ $out != *"cannot write"* ]]; then
    echo "FAIL: $what -> status $status, message: $out"
    fail=1
  fi
  if [ -n "$keeps" ] && [ "$(cat "$tmp/old")" != "$keeps" ]; then
    echo "FAIL: $what: the old file was changed"
    fail=1
  fi
done
# A refused run leaves the files it names as they were.
"$runner" --trace "$tmp/old" --sound-log "$tmp/old" --shot "$tmp/old" --gap x 2>/dev/null
[ "$(cat "$tmp/old")" = old ] || { echo "FAIL: a refused run changed an output file"; fail=1; }
leftovers=$(find "$tmp" -name 'old.*')
[ -z "$leftovers" ] || { echo "FAIL: temporary files left: $leftovers"; fail=1; }

# Two outputs naming one file, in any spelling or through a link, or both
# on standard output: refused before anything is written.
mkdir -p "$tmp/same/sub"
echo old >"$tmp/same/kept"
ln -s kept "$tmp/same/link"
same_cases=(
  "--trace same/new --sound-log same/new"
  "--trace same/new --shot same/sub/../new"
  "--trace same/kept --shot same/link"
  "--sound-log same/kept --shot $tmp/same/./kept"
  "--trace - --shot -"
  "--trace - --sound-log -"
)
for row in "${same_cases[@]}"; do
  # shellcheck disable=SC2086
  (cd "$tmp" && expect_bad --keys D $row) | grep . && fail=1
  [ ! -e "$tmp/same/new" ] && [ "$(cat "$tmp/same/kept")" = old ] && [ -L "$tmp/same/link" ] ||
    { echo "FAIL: $row wrote a file"; fail=1; }
done
out=$(cd "$tmp" && "$runner" --keys D --trace - --shot - 2>/dev/null | wc -c)
[ "$out" -eq 0 ] || { echo "FAIL: --trace - --shot - wrote $out bytes"; fail=1; }
"$runner" --keys D --trace /dev/null --sound-log /dev/null || { echo "FAIL: /dev/null twice refused"; fail=1; }

# A replaced output keeps its mode, and a link stays a link to its file
# (also a link whose file is not there yet).
mkdir -p "$tmp/kept"
echo old >"$tmp/kept/private"
chmod 600 "$tmp/kept/private"
ln -s private "$tmp/kept/link"
ln -s later "$tmp/kept/dangling"
"$runner" --keys D --trace "$tmp/kept/link" --sound-log "$tmp/kept/private.log" --shot "$tmp/kept/dangling" ||
  { echo "FAIL: writing through links"; fail=1; }
[ "$(stat -c %a "$tmp/kept/private")" = 600 ] || { echo "FAIL: the mode became $(stat -c %a "$tmp/kept/private")"; fail=1; }
[ -L "$tmp/kept/link" ] && [ -L "$tmp/kept/dangling" ] || { echo "FAIL: a link was replaced by a file"; fail=1; }
[ "$(head -c 8 "$tmp/kept/private")" = '{"event"' ] && [ -s "$tmp/kept/later" ] ||
  { echo "FAIL: the links' files were not written"; fail=1; }

# A stop signal removes the files not yet in place and ends the run by
# that signal; an older file stays as it was. Job control, so that the
# runner in the background keeps SIGINT.
set -m
writing_sound_log() { [ -n "$(find "$tmp/kept" -name 'new.log.*')" ]; }
for signal in INT TERM HUP; do
  echo old >"$tmp/kept/stopped"
  "$runner" --keys 2X --gap 86400000 --trace "$tmp/kept/stopped" --sound-log "$tmp/kept/new.log" &
  pid=$!
  wait_for "the runner's first file" --while "$pid" writing_sound_log || true
  kill -"$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  want=$((128 + $(kill -l "$signal")))
  left=$(find "$tmp/kept" -name '*.log.*' -o -name 'stopped.*')
  if [ "$status" -ne "$want" ] || [ -n "$left" ] || [ -e "$tmp/kept/new.log" ] || [ "$(cat "$tmp/kept/stopped")" != old ]; then
    echo "FAIL: SIG$signal: status $status (wanted $want), left: $left $(ls "$tmp/kept")"
    fail=1
  fi
done
set +m

# Good arguments run.
"$runner" --random 0.5 --keys " 2R L =0.25 X " --gap 10 --trace "$tmp/t" --sound-log "$tmp/s" --shot "$tmp/p.png" ||
  { echo "FAIL: good arguments rejected"; fail=1; }
[ "$(wc -l < "$tmp/t")" -eq 5 ] || { echo "FAIL: expected 5 trace lines"; cat "$tmp/t"; fail=1; }
for lang in ja en; do
  "$runner" --lang "$lang" --random 0.5 --keys "D" --trace "$tmp/$lang" || { echo "FAIL: --lang $lang rejected"; fail=1; }
done
cmp -s "$tmp/ja" "$tmp/en" && { echo "FAIL: --lang en shows the Japanese texts"; fail=1; }
# -h and --help; values after '='.
for flag in -h --help; do
  "$runner" "$flag" | grep -q "^Usage: mofurican-headless" || { echo "FAIL: $flag shows no help"; fail=1; }
done
"$runner" --random=0.5 --keys="RL" --gap=10 --lang=en --trace="$tmp/eq" && [ "$(wc -l <"$tmp/eq")" -eq 3 ] ||
  { echo "FAIL: options with '=' refused"; fail=1; }
# =R reads its number as --random does; --shot - writes to standard output.
"$runner" --random 0.5 --keys "=1e-5 D =2.5E-1D" --trace "$tmp/e" || { echo "FAIL: =1e-5 refused"; fail=1; }
[ "$(wc -l < "$tmp/e")" -eq 3 ] || { echo "FAIL: expected 3 trace lines"; cat "$tmp/e"; fail=1; }
"$runner" --random 0.5 --shot "$tmp/q.png" && (cd "$tmp" && "$runner" --random 0.5 --shot -) | cmp -s - "$tmp/q.png" ||
  { echo "FAIL: --shot - did not write the screenshot to standard output"; fail=1; }
[ ! -e "$tmp/-" ] || { echo "FAIL: --shot - wrote a file named -"; fail=1; }
[ "$fail" -eq 0 ] && echo "runner arguments: ok"
exit "$fail"
