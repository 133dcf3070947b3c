#!/usr/bin/env bash
# The record reader under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, for a bounded time (MOF_FUZZ_SECONDS, default
# 20), starting from a few records, whole and broken. Built here with clang,
# beside the build folder's programs.
set -eu
build="$(cd "$1" && pwd)"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
seconds="${MOF_FUZZ_SECONDS:-20}"
out="$build/fuzz"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src" \
  "$src/tests/fuzz/record_reader_fuzz.cpp" "$src/record/RecordFormat.cpp" "$src/platform/InputLetters.cpp" \
  "$src/platform/Printable.cpp" "$build/libmofurican_lang.a" -o "$out/record_reader_fuzz"

mkdir "$work/corpus"
seal() { python3 "$src/tests/e2e/lib/records.py" seal 1.0.0 "$@"; }
seal 12345 ja W1+310 D2400 R300 M900 playing D120 Q5000 "end closed 1 0" >"$work/corpus/closed"
seal 7 en D1 L2 U3 X4 C5 E6 M7 M8 stopped "end over 10 -3500" >"$work/corpus/over"
seal 18446744073709551615 ja D4294967295 >"$work/corpus/far"
head -c 60 "$work/corpus/closed" >"$work/corpus/cut"

if ! (cd "$work" && "$out/record_reader_fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 \
  -print_final_stats=1 corpus >"$work/log" 2>&1); then
  echo "fuzz_record_reader: a fault was found:"
  grep -A30 -m1 -E 'ERROR|runtime error|deadly signal' "$work/log" || tail -40 "$work/log"
  exit 1
fi
echo "fuzz_record_reader: ok, $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$') inputs in ${seconds} s"
