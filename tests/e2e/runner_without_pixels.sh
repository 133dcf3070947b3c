#!/usr/bin/env bash
# Without --shot the runner draws nothing; the game must play and sound
# exactly as when it draws. The won and the lost fixture and 1,000 seeded
# games (every third playing the cards in order, the others keys at random;
# every tenth in English) are played both ways: the traces and the sound
# logs must be byte-identical.
set -eu
source "$(dirname "$0")/lib/checks.sh"
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export runner="$build/mofurican-headless" out

# One case: its name, then the runner's arguments. Prints the name when the
# two runs differ or either fails.
both_ways() {
  local name=$1
  shift
  "$runner" "$@" --trace "$out/$name.drawn.trace" --sound-log "$out/$name.drawn.sound" \
    --shot "$out/$name.png" &&
    "$runner" "$@" --trace "$out/$name.trace" --sound-log "$out/$name.sound" &&
    cmp -s "$out/$name.drawn.trace" "$out/$name.trace" &&
    cmp -s "$out/$name.drawn.sound" "$out/$name.sound" &&
    [ -s "$out/$name.trace" ] || echo "$name"
  rm -f "$out/$name".*
}
export -f both_ways

# The cases, one a line: the name and the runner's arguments, tab-separated.
tab=$'\t'
{
  echo "won${tab}--random${tab}0.7${tab}--gap${tab}1${tab}--keys${tab}$(cat "$here/fixtures/winning_game.keys")"
  echo "lost${tab}--random${tab}0.55${tab}--gap${tab}1${tab}--keys${tab}$(cat "$here/fixtures/losing_game.keys")"
  python3 - <<'PY'
import random
for seed in range(1, 1001):
    r = random.Random(seed)
    if seed % 3 == 0:
        keys = "5L D R D R D R D R D R D 5R D L D " * 50
    else:
        keys = " ".join(f"{r.randint(1, 2)}{r.choice('LRRDDDUX')}" for _ in range(r.randint(1000, 2500)))
    args = ["--seed", str(seed), "--gap", str(r.randint(1, 120)), "--keys", keys + " 30X"]
    if seed % 10 == 0:
        args += ["--lang", "en"]
    print("\t".join([f"seed{seed}", *args]))
PY
} >"$out/cases"

differ=$(xargs -d '\n' -n1 -P"${MOF_JOBS:-4}" bash -c 'IFS=$'"'\\t'"' read -ra a <<<"$1"; both_ways "${a[@]}"' _ <"$out/cases")
[ -z "$differ" ] || fail "the runner without --shot plays differently in: $(echo $differ | head -c 400)"
echo "runner_without_pixels: $(wc -l <"$out/cases") games the same with and without drawing"
