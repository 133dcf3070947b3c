#!/usr/bin/env bash
# The record reader and the reader of links that hold a record, under
# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, each for a
# bounded time (MOF_FUZZ_SECONDS, default 20), starting from a few records
# and links, whole and broken. Built here with clang, beside the build
# folder's programs.
set -eu
source "$(dirname "$0")/lib/fuzz.sh" "$1" 20

fuzz_compile record_reader_fuzz "$src/record/RecordFormat.cpp" "$src/platform/InputLetters.cpp" \
  "$src/platform/Printable.cpp" "$build/libmofurican_lang.a"

mkdir "$work/corpus"
seal() { python3 "$src/tests/e2e/lib/records.py" seal 1.0.0 "$@"; }
seal 12345 ja W1+310 D2400 R300 M900 playing D120 Q5000 "end closed 1 0" >"$work/corpus/closed"
seal 7 en D1 L2 U3 X4 C5 E6 M7 M8 stopped "end over 10 -3500" >"$work/corpus/over"
seal 18446744073709551615 ja D4294967295 >"$work/corpus/far"
head -c 60 "$work/corpus/closed" >"$work/corpus/cut"

fuzz_run record_reader_fuzz "$work/corpus" 4096

fuzz_compile record_link_fuzz "$src/record/RecordLink.cpp" "$src/record/RecordFormat.cpp" \
  "$src/platform/InputLetters.cpp" "$src/platform/Printable.cpp" "$build/libmofurican_lang.a" -lz

mkdir "$work/links"
for record in "$work/corpus"/*; do
  name=$(basename "$record")
  python3 "$src/tests/e2e/lib/records.py" link <"$record" >"$work/links/$name"
done
printf 'https://example.org/mofurican/%s' "$(cat "$work/links/over")" >"$work/links/address"
printf '#game=____' >"$work/links/not-deflate"
fuzz_run record_link_fuzz "$work/links" 4096
