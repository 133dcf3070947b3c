#!/usr/bin/env bash
# Bad arguments of the headless runner: exit status 2 and one line each.
set -u
runner="$1/mofurican-headless"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

expect_bad() {
  local out status
  out=$("$runner" "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [ -z "$out" ]; then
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
expect_bad --keys "3Q"
expect_bad --keys "99999999999D"
expect_bad --keys "2000000D"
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

# Good arguments run.
"$runner" --random 0.5 --keys " 2R L =0.25 X " --gap 10 --trace "$tmp/t" --sound-log "$tmp/s" --shot "$tmp/p.png" ||
  { echo "FAIL: good arguments rejected"; fail=1; }
[ "$(wc -l < "$tmp/t")" -eq 5 ] || { echo "FAIL: expected 5 trace lines"; cat "$tmp/t"; fail=1; }
for lang in ja en; do
  "$runner" --lang "$lang" --random 0.5 --keys "D" --trace "$tmp/$lang" || { echo "FAIL: --lang $lang rejected"; fail=1; }
done
cmp -s "$tmp/ja" "$tmp/en" && { echo "FAIL: --lang en shows the Japanese texts"; fail=1; }
[ "$fail" -eq 0 ] && echo "runner arguments: ok"
exit "$fail"
