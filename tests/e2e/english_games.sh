#!/usr/bin/env bash
# The won and the lost fixture (a score over and under 30000) and a bankrupt
# game played in English: the same game, turn for turn, as in Japanese, with
# every message and estimate in English, none empty where the Japanese one is
# not, and no Japanese character left.
set -eu
source "$(dirname "$0")/lib/checks.sh"
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

play() {  # name, language, runner arguments
  local name=$1 lang=$2
  shift 2
  "$build/mofurican-headless" --lang "$lang" "$@" --trace "$out/$name.$lang" ||
    fail "the runner failed on $name in $lang"
}
# Each game to its very end: the whole closing script, the key after the
# game-over prompt.
every_card="$(for i in $(seq 1 20); do printf '5L D R D R D R D R D R D 5R D L D '; done) X"
for lang in ja en; do
  play won "$lang" --random 0.7 --gap 1 --keys "$(cat "$here/fixtures/winning_game.keys") 14D"
  play lost "$lang" --random 0.55 --gap 1 --keys "$(cat "$here/fixtures/losing_game.keys") 14D"
  play bankrupt "$lang" --seed 1 --gap 7 --keys "$every_card"
done

python3 "$e2e_lib/english_games.py" "$out" || fail "the English games differ from the Japanese ones"
echo "english_games: ok"
