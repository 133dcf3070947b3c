#!/usr/bin/env bash
# The won and the lost fixture (a score over and under 30000) and a bankrupt
# game played in English: the same game, turn for turn, as in Japanese, with
# every message and estimate in English, none empty where the Japanese one is
# not, and no Japanese character left.
set -eu
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

play() {  # name, language, runner arguments
  local name=$1 lang=$2
  shift 2
  "$build/mofurican-headless" --lang "$lang" "$@" --trace "$out/$name.$lang" ||
    { echo "FAIL: the runner failed on $name in $lang"; exit 1; }
}
# Each game to its very end: the whole closing script, the key after the
# game-over prompt.
every_card="$(for i in $(seq 1 20); do printf '5L D R D R D R D R D R D 5R D L D '; done) X"
for lang in ja en; do
  play won "$lang" --random 0.7 --gap 1 --keys "$(cat "$here/fixtures/winning_game.keys") 14D"
  play lost "$lang" --random 0.55 --gap 1 --keys "$(cat "$here/fixtures/losing_game.keys") 14D"
  play bankrupt "$lang" --seed 1 --gap 7 --keys "$every_card"
done

python3 - "$out" <<'PY'
import json, re, sys
out = sys.argv[1]
japanese = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")
last = {"won": "I'm off on holiday again~!", "lost": "guess I'll get to work too!",
        "bankrupt": "[GAME OVER] Press a key."}
failed = False
for game in ("won", "lost", "bankrupt"):
    ja = [json.loads(l) for l in open(f"{out}/{game}.ja")]
    en = [json.loads(l) for l in open(f"{out}/{game}.en")]
    if len(ja) != len(en):
        sys.exit(f"FAIL: {game}: {len(ja)} Japanese lines, {len(en)} English")
    shown = set()
    for n, (j, e) in enumerate(zip(ja, en)):
        for key in j:
            if key not in ("msg", "est") and j[key] != e[key]:
                print(f"FAIL: {game} line {n}: {key} is {e[key]} in English, {j[key]} in Japanese"); failed = True
        for key in ("msg", "est"):
            for jt, et in zip(j[key], e[key]):
                if bool(jt) != bool(et):
                    print(f"FAIL: {game} line {n}: {key} {et!r} for {jt!r}"); failed = True
                if japanese.search(et):
                    print(f"FAIL: {game} line {n}: Japanese left in {et!r}"); failed = True
                shown.add(et)
    if not en[-1]["ended"]:
        print(f"FAIL: {game}: the English game did not end"); failed = True
    if last[game] not in shown:
        print(f"FAIL: {game}: never showed {last[game]!r}"); failed = True
    print(f"{game}: {len(en)} lines, {len(shown)} different English texts")
sys.exit(1 if failed else 0)
PY
echo "english_games: ok"
