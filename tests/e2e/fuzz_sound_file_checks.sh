#!/usr/bin/env bash
# The WAV, MIDI and soundfont checks under libFuzzer with AddressSanitizer
# and UndefinedBehaviorSanitizer, for a bounded time (MOF_FUZZ_SECONDS,
# default 20), starting from the game's own sound files and a few broken
# ones. Built here with clang, beside the build folder's programs.
set -eu
source "$(dirname "$0")/lib/fuzz.sh" "$1" 20

fuzz_compile sound_file_check_fuzz "$src/platform/sdl/SoundFileCheck.cpp"

mkdir "$work/corpus"
cp "$build"/se/*.wav "$build/bg/bg1.mid" "$work/corpus/"
python3 "$src/tests/e2e/lib/odd_sounds.py" midi "$work/corpus/endless.mid"
python3 "$src/tests/e2e/lib/odd_sounds.py" slow-wav "$work/corpus/slow.wav"
head -c 100 "$build/se/se1.wav" >"$work/corpus/cut.wav"

fuzz_run sound_file_check_fuzz corpus 65536
