#!/usr/bin/env bash
# The real program in a real window: where the window stands, the intro's
# first stage pixel for pixel, keys during the intro changing nothing, keys
# during a job coming afterwards in order, and a click ending the program.
set -eu
build="$1"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
source "$src/tests/e2e/lib/xvfb.sh"
start_xvfb

trace="$MOF_TMP/trace.jsonl"
: >"$trace"
MOFURICAN_TEST_SEED=7 MOFURICAN_TEST_TRACE="$trace" SDL_AUDIODRIVER=dummy \
  "$build/mofurican" >"$MOF_TMP/out" 2>"$MOF_TMP/err" &
game=$!
MOF_PIDS+=($game)

fail() {
  echo "window_intro: $*"
  echo "--- stderr:"
  cat "$MOF_TMP/err"
  echo "--- trace:"
  cut -c1-160 "$trace"
  exit 1
}

window=$(wait_for_window "$game") || fail "no window appeared"
mapped=$(date +%s%N)
# Pressed during the intro: handled while the intro runs, so they do nothing.
xdotool key Right Down

geometry=$(xwininfo -id "$window")
for want in "Absolute upper-left X:  112" "Absolute upper-left Y:  84" "Width: 800" "Height: 600"; do
  grep -qF "$want" <<<"$geometry" || fail "window geometry: wanted '$want' in: $geometry"
done
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the window shows in the task bar"

# The first stage is over after about 0.4 s; the office comes after 2.4 s.
sleep "$(python3 -c "print(max(0, 1.0 - ($(date +%s%N) - $mapped) / 1e9))")"
screenshot "$MOF_TMP/intro.png"
python3 - "$MOF_TMP/intro.png" "$src/assets/pictures/png" <<'PY' || fail "intro screen"
import subprocess, sys
shot, pictures = sys.argv[1], sys.argv[2]

def rgb(png, crop=None):
    args = ['/usr/bin/convert', png] + (['-crop', crop, '+repage'] if crop else []) + ['-depth', '8', 'rgb:-']
    return subprocess.run(args, check=True, capture_output=True).stdout

def same(name, x, y):
    want = rgb(f'{pictures}/{name}')
    w = int(subprocess.run(['/usr/bin/identify', '-format', '%w', f'{pictures}/{name}'],
                           check=True, capture_output=True, text=True).stdout)
    h = len(want) // 3 // w
    got = rgb(shot, f'{w}x{h}+{x}+{y}')
    bad = sum(got[i:i + 3] != want[i:i + 3] for i in range(0, len(want), 3))
    assert bad == 0, f'{name} at ({x},{y}): {bad} of {w * h} pixels differ'

# Window at (112, 84), drawing area 16 and 12 pixels further in.
left, top = 112 + 16, 84 + 12
same('kanban.png', left + 224, top + 182)
same('rogo.png', left + 352, top + 310)
# The margin and the rest of the intro screen are black.
for x, y in [(112, 84), (127, 95), (911, 683), (left, top), (left + 767, top + 575), (left + 223, top + 181)]:
    assert rgb(shot, f'1x1+{x}+{y}') == b'\0\0\0', (x, y)
PY

for _ in $(seq 300); do
  grep -q '"event":"start"' "$trace" && break
  kill -0 "$game" 2>/dev/null || fail "the program ended during the intro"
  sleep 0.05
done
grep -q '"event":"start"' "$trace" || fail "the office screen did not come"

# Down starts a job of some seconds; the keys pressed during it wait.
xdotool key Down Right Right Left
for _ in $(seq 300); do
  [ "$(grep -c . "$trace")" -ge 7 ] && break
  sleep 0.05
done

python3 - "$trace" <<'PY' || fail "trace"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
events = [d['event'] for d in lines]
assert events == ['R', 'D', 'start', 'D', 'R', 'R', 'L'], events
intro = lines[:2]
assert all(d['Mode'] == 5 and d['Cursor'] == 0 for d in intro), intro
start = lines[2]
assert start['Mode'] == 0 and start['Cursor'] == 0 and start['CardUsed'] == [0] * 6, start
job, r1, r2, l1 = lines[3:]
assert job['CardUsed'][0] == 1 and job['JTurn'] == 1 and job['t'] - start['t'] > 500, job
assert [d['Cursor'] for d in (r1, r2, l1)] == [1, 2, 1]
assert l1['t'] - job['t'] < 300, 'the keys were not queued during the job'
PY

# A click on the black margin does nothing; one on the drawing area ends it.
xdotool mousemove 117 89 click 1
sleep 0.3
kill -0 "$game" 2>/dev/null || fail "a click on the margin ended the program"
xdotool mousemove 600 400 click 1
clicked=$(date +%s%N)
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.01
done
kill -0 "$game" 2>/dev/null && fail "still running a second after the click"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after the click"
echo "window_intro: ok (ended $(( ($(date +%s%N) - clicked) / 1000000 )) ms after the click)"
