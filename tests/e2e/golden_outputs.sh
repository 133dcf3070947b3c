#!/usr/bin/env bash
# The runner's traces, sound logs and screenshots of the won and the lost
# fixture and of fifty seeded games, compared with the digests kept in
# fixtures/golden.sha256. A change to how the game plays, sounds or looks
# shows up here; remake the digests only when that change is meant:
#   tests/e2e/golden_outputs.sh build --remake
# A screenshot's digest is that of its decoded pixels (8-bit RGB, as a PPM
# file), not of the PNG file, which another libpng or zlib writes otherwise.
# A run that passes keeps its screenshots in BUILD/golden-pictures; when one
# differs later, the new one is kept in BUILD/golden-pictures-now and the
# first pixel that differs from the kept one is named.
set -euo pipefail
source "$(dirname "$0")/lib/checks.sh"
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
digests="$here/fixtures/golden.sha256"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The seeded games play every card of each day from left to right, then keys
# for the game-over prompt.
seed_keys="$(for i in $(seq 1 50); do printf '5L D R D R D R D R D R D 5R D L D '; done) 20X"

play() {  # name, then runner arguments
  local name=$1
  shift
  "$build/mofurican-headless" "$@" --trace "$out/$name.trace" --sound-log "$out/$name.sound" \
    --shot "$out/$name.png" || fail "the runner failed on $name"
}

won=(--random 0.7 --gap 1 --keys "$(cat "$here/fixtures/winning_game.keys")")
lost=(--random 0.55 --gap 1 --keys "$(cat "$here/fixtures/losing_game.keys")")
play won "${won[@]}"
play lost "${lost[@]}"
for seed in $(seq 1 50); do
  play "seed$seed" --seed "$seed" --gap 7 --keys "$seed_keys"
done

# The music's path names the build folder: kept as a mark, so the digests
# hold wherever the build is.
folder=$(cd "$build" && pwd -P)/
mark_folder() { sed -i "s#\"$folder#\"<program folder>/#" "$@"; }
mark_folder "$out"/*.sound

# digests FOLDER: the digests of the traces, sound logs and screenshots in it.
digests() {
  local shot
  (cd "$1" && sha256sum -- *.trace *.sound)
  for shot in "$1"/*.png; do
    /usr/bin/convert "$shot" -depth 8 ppm:"$out/pixels.ppm" || fail "cannot decode $shot"
    echo "$(sha256sum <"$out/pixels.ppm" | cut -c1-64)  ${shot##*/}"
  done
}
digests "$out" | sort -k2 >"$out/now.sha256"

# The Japanese game whatever the language settings say: asked for with
# --lang ja, in the C locale, with no locale at all and on an English
# desktop, the fixtures play, sound and look exactly the same.
mkdir "$out/lang"
for setting in "--lang ja" "LC_ALL=C" "no-locale" "LANG=en_US.UTF-8 LANGUAGE=en:ja"; do
  for fixture in won lost; do
    declare -n args=$fixture
    case "$setting" in
      --lang*) play "lang/$fixture" "${args[@]}" $setting ;;
      no-locale) (unset LANG LANGUAGE LC_ALL LC_MESSAGES; play "lang/$fixture" "${args[@]}") ;;
      *) (export $setting; play "lang/$fixture" "${args[@]}") ;;
    esac
    mark_folder "$out/lang/$fixture.sound"
    for kind in trace sound; do
      cmp -s "$out/$fixture.$kind" "$out/lang/$fixture.$kind" || fail "$fixture.$kind differs with $setting"
    done
    difference=$(python3 "$e2e_lib/first_difference.py" "$out/$fixture.png" "$out/lang/$fixture.png") ||
      fail "$fixture.png differs with $setting: $difference"
  done
done
# keep_pictures FOLDER: the run's screenshots, in the build folder.
keep_pictures() {
  rm -rf "${build:?}/$1"
  mkdir -p "$build/$1"
  cp "$out"/*.png "$build/$1/"
}
if [ "${2:-}" = "--remake" ]; then
  cp "$out/now.sha256" "$digests"
  keep_pictures golden-pictures
  echo "golden_outputs: remade $(wc -l <"$digests") digests"
  exit 0
fi
if ! diff -u "$digests" "$out/now.sha256" >"$out/diff"; then
  echo "golden_outputs: these outputs differ from the kept ones:"
  grep '^[-+][0-9a-f]' "$out/diff" | sed 's/^-/kept /; s/^+/now  /'
  keep_pictures golden-pictures-now
  for shot in $(grep '^+[0-9a-f]' "$out/diff" | grep -o '[^ ]*\.png$'); do
    if [ -f "$build/golden-pictures/$shot" ]; then
      difference=$(python3 "$e2e_lib/first_difference.py" "$build/golden-pictures/$shot" "$out/$shot") ||
        true
      echo "$shot: ${difference:-the same pixels as in $build/golden-pictures}"
    else
      echo "$shot: no picture of an earlier passing run in $build/golden-pictures to compare with"
    fi
  done
  echo "the pictures of this run are in $build/golden-pictures-now"
  exit 1
fi
keep_pictures golden-pictures
echo "golden_outputs: $(wc -l <"$digests") outputs as kept"
