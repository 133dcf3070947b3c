#!/bin/bash
# The sound files beside the program: the two generators, run again into a
# scratch folder, make exactly what the build put into se/ and bg/; every
# effect is a short 16-bit PCM WAV (those repeated every few tens of
# milliseconds very short), and the music is a General MIDI piece of one to
# two minutes.
# Usage: sound_files.sh BUILD_DIR
set -euo pipefail
build=$1
tools=$build/assets/sounds
source "$(dirname "$0")/lib/checks.sh"
keep_going=1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT

"$tools/mofurican_make_effects" "$fresh"
"$tools/mofurican_make_music" "$fresh/bg1.mid"
for n in $(seq 1 13); do
  cmp -s "$fresh/se$n.wav" "$build/se/se$n.wav" || fail "se$n.wav is not what the generator makes again"
done
cmp -s "$fresh/bg1.mid" "$build/bg/bg1.mid" || fail "bg1.mid is not what the generator makes again"

python3 "$e2e_lib/sound_files.py" "$build" || fail "the sound files are not as they should be"
checks_done
