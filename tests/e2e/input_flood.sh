#!/usr/bin/env bash
# 5,000 keys sent to the real window as fast as xdotool can, while jobs
# animate: every key is handled once, in order. With the random value
# pinned the timers do not change the game, so the real program's trace
# must equal, line for line, the headless runner's fed the same keys.
set -eu
build="$1"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
source "$src/tests/e2e/lib/xvfb.sh"
start_xvfb

keys=5000
random=0.5
fail() {
  echo "input_flood: $*"
  echo "--- stderr:"
  cat "$MOF_TMP/err" 2>/dev/null || true
  exit 1
}

# The keys: a card now and then, the cursor wandering, Up and space (which
# do nothing) in between; few enough cards that the game is not over yet.
python3 - "$keys" >"$MOF_TMP/keys" <<'PY'
import random, sys
rng = random.Random(2024)
names = {"D": "Down", "L": "Left", "R": "Right", "U": "Up", "X": "space"}
letters = ["D"] + rng.choices("DLRUX", weights=[1, 30, 30, 15, 15], k=int(sys.argv[1]) - 1)
print(" ".join(letters))
print(" ".join(names[l] for l in letters))
PY
script=$(sed -n 1p "$MOF_TMP/keys")
xkeys=$(sed -n 2p "$MOF_TMP/keys")

"$build/mofurican-headless" --random "$random" --keys "$script" --trace "$MOF_TMP/headless.jsonl" ||
  fail "the headless runner failed"

trace="$MOF_TMP/real.jsonl"
: >"$trace"
MOFURICAN_TEST_RANDOM=$random MOFURICAN_TEST_TRACE="$trace" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  "$build/mofurican" >/dev/null 2>"$MOF_TMP/err" &
game=$!
MOF_PIDS+=("$game")
wait_for_window "$game" >/dev/null || fail "no window appeared"
wait_for_office "$trace" "$game" || fail "the office screen did not come"

sent_at=$(date +%s%N)
# shellcheck disable=SC2086
xdotool key --delay 0 $xkeys
echo "input_flood: $keys keys sent in $((($(date +%s%N) - sent_at) / 1000000)) ms"

# Handled one by one as the jobs finish: wait while the trace grows, until
# it stood still for half a minute.
last=-1
still=0
while [ "$still" -lt 15 ]; do
  now=$(grep -c . "$trace")
  [ "$now" -gt "$keys" ] && break
  kill -0 "$game" 2>/dev/null || break
  if [ "$now" -eq "$last" ]; then still=$((still + 1)); else still=0; fi
  last=$now
  sleep 2
done
handled=$(($(grep -c . "$trace") - 1))

xdotool key Escape
ends_within "$game" 10 || fail "still running 10 s after Esc"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"

python3 - "$MOF_TMP/headless.jsonl" "$trace" "$keys" <<'PY' || fail "the traces differ"
import json, sys
def inputs(path, n):
    lines = [json.loads(l) for l in open(path)]
    assert lines[0]["event"] == "start", path
    lines = lines[1 : n + 1]
    for d in lines:
        del d["t"]
    return lines
n = int(sys.argv[3])
want, got = inputs(sys.argv[1], n), inputs(sys.argv[2], n)
assert len(want) == n and not want[-1]["ended"] and want[-1]["Mode"] == 0, "the keys end the game"
for i, (w, g) in enumerate(zip(want, got)):
    assert w == g, f"input {i + 1}: wanted {w}, got {g}"
assert len(got) == n, f"{n - len(got)} keys were lost"
cards = sum(1 for a, b in zip(want, want[1:]) if a["CardUsed"] != b["CardUsed"] or a["Day"] != b["Day"])
print(f"input_flood: {n} keys, {cards} cards played, day {want[-1]['Day']}: the real program's trace equals the runner's")
PY
echo "input_flood: ok ($handled handled)"
