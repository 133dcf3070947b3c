#!/usr/bin/env bash
# The WAV, MIDI and soundfont checks under libFuzzer with AddressSanitizer
# and UndefinedBehaviorSanitizer, for a bounded time (MOF_FUZZ_SECONDS,
# default 20), starting from the game's own sound files and a few broken
# ones. Built here with clang, beside the build folder's programs.
set -eu
build="$(cd "$1" && pwd)"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
seconds="${MOF_FUZZ_SECONDS:-20}"
out="$build/fuzz"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src" \
  "$src/tests/fuzz/sound_file_check_fuzz.cpp" "$src/platform/SoundFileCheck.cpp" -o "$out/sound_file_check_fuzz"

mkdir "$work/corpus"
cp "$build"/se/*.wav "$build/bg/bg1.mid" "$work/corpus/"
python3 "$src/tests/e2e/lib/odd_sounds.py" midi "$work/corpus/endless.mid"
python3 "$src/tests/e2e/lib/odd_sounds.py" slow-wav "$work/corpus/slow.wav"
head -c 100 "$build/se/se1.wav" >"$work/corpus/cut.wav"

if ! (cd "$work" && "$out/sound_file_check_fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 \
  -print_final_stats=1 corpus >"$work/log" 2>&1); then
  echo "fuzz_sound_file_checks: a fault was found:"
  grep -A30 -m1 -E 'ERROR|runtime error|deadly signal' "$work/log" || tail -40 "$work/log"
  exit 1
fi
echo "fuzz_sound_file_checks: ok, $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$') inputs in ${seconds} s"
