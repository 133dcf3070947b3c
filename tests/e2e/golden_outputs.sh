#!/usr/bin/env bash
# The runner's traces, sound logs and screenshots of the won and the lost
# fixture and of fifty seeded games, compared with the digests kept in
# fixtures/golden.sha256. A change to how the game plays, sounds or looks
# shows up here; remake the digests only when that change is meant:
#   tests/e2e/golden_outputs.sh build --remake
set -eu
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
(cd "$out" && sha256sum -- *.trace *.sound *.png | sort -k2) >"$out/now.sha256"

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
    for kind in trace sound png; do
      cmp -s "$out/$fixture.$kind" "$out/lang/$fixture.$kind" ||
        { echo "golden_outputs: $fixture.$kind differs with $setting"; exit 1; }
    done
  done
done
if [ "${2:-}" = "--remake" ]; then
  cp "$out/now.sha256" "$digests"
  echo "golden_outputs: remade $(wc -l <"$digests") digests"
  exit 0
fi
if ! diff -u "$digests" "$out/now.sha256" >"$out/diff"; then
  echo "golden_outputs: these outputs differ from the kept ones:"
  grep '^[-+][0-9a-f]' "$out/diff" | sed 's/^-/kept /; s/^+/now  /'
  exit 1
fi
echo "golden_outputs: $(wc -l <"$digests") outputs as kept"
