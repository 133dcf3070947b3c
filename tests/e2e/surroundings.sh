#!/usr/bin/env bash
# The real program in bad surroundings: broken or missing sound files, no
# sound device, no Japanese font, odd program folders. Each case plays two
# cards and quits with Esc; the game must go on, end with status 0 (1 with
# one line for the missing font) and say at most one line per kind of
# trouble, never crash or hang.
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
keep_going=1
start_xvfb
odd="python3 $src/tests/e2e/lib/odd_sounds.py"

# A fresh program folder with the game and its sound files; prints its path.
program_folder() {
  local folder="$MOF_TMP/$1"
  mkdir -p "$folder"
  cp "$build/mofurican" "$folder/"
  cp -r "$build/se" "$build/bg" "$folder/"
  echo "$folder"
}

wait_for_lines() { wait_for "$2 lines of $1" has_lines "$1" "$2"; } # TRACE COUNT

# play PROGRAM DIR ENV...: starts PROGRAM in DIR (as the user run_as asks
# for), plays two cards, presses Esc. Leaves the exit status in $status and
# stderr in $MOF_TMP/err.
run_as=()
play() {
  local program=$1 dir=$2 trace="$MOF_TMP/trace" game
  shift 2
  : >"$trace"
  (cd "$dir" && exec "${run_as[@]}" env MOFURICAN_TEST_RANDOM=0.5 MOFURICAN_TEST_TRACE="$trace" \
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$@" "$program") >/dev/null 2>"$MOF_TMP/err" &
  game=$!
  MOF_PIDS+=("$game")
  status=none
  wait_for_window "$game" >/dev/null || { fail "no window"; return; }
  wait_for_lines "$trace" 1 || { fail "the office screen did not come"; return; }
  xdotool key Down Right Down
  wait_for_lines "$trace" 4 || { fail "the cards were not played"; return; }
  xdotool key Escape
  ends_within "$game" || { fail "still running after Esc"; return; }
  status=0
  wait "$game" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
}

# expect_lines N PATTERN: stderr has exactly N lines, each matching PATTERN.
expect_lines() {
  [ "$status" = 0 ] || return 0
  local lines
  lines=$(grep -c . "$MOF_TMP/err" || true)
  [ "$lines" -eq "$1" ] || { fail "wanted $1 lines on stderr, got $lines"; return; }
  [ "$1" -eq 0 ] || ! grep -qv "$2" "$MOF_TMP/err" || { fail "a line does not match '$2'"; return; }
  echo "surroundings ($check_case): ok, $1 lines on stderr"
}

# Sound files: each case breaks the folder one way. Columns: name, lines
# wanted on stderr, the shell commands run inside the program folder.
sound_cases=(
  "sound files in place|0|true"
  "no se folder|1|rm -r se"
  "no bg folder|1|rm -r bg"
  "no sound folders|2|rm -r se bg"
  "empty files|2|for f in se/*.wav bg/bg1.mid; do : >\$f; done"
  "truncated files|2|for f in se/*.wav bg/bg1.mid; do truncate -s 30 \$f; done"
  "files cut in half|0-2|for f in se/*.wav bg/bg1.mid; do truncate -s \$((\$(stat -c %s \$f) / 2)) \$f; done"
  "directories for files|2|for f in se/*.wav bg/bg1.mid; do rm \$f; mkdir \$f; done"
  "files for folders|2|rm -r se bg; : >se; : >bg"
  "an endless effect file|1|rm se/se2.wav; ln -s /dev/zero se/se2.wav"
  "a named pipe for an effect|1|rm se/se2.wav; mkfifo se/se2.wav"
  "a named pipe for the music|1|rm bg/bg1.mid; mkfifo bg/bg1.mid"
  "a MIDI piece of endless notes for an effect|1|$odd midi se/se2.wav"
  "an effect of one frame a second|1|$odd slow-wav se/se2.wav"
  "an effect of 100 MB|1|$odd huge-wav se/se1.wav"
  "a WAV for the music|1|cp se/se1.wav bg/bg1.mid"
)
for row in "${sound_cases[@]}"; do
  IFS='|' read -r check_case want commands <<<"$row"
  folder=$(program_folder "sound-$RANDOM")
  (cd "$folder" && eval "$commands")
  play "$folder/mofurican" /
  if [[ $want == *-* ]]; then
    lines=$(grep -c . "$MOF_TMP/err" || true)
    [ "$lines" -le "${want#*-}" ] || fail "more than ${want#*-} lines on stderr"
    [ "$status" != 0 ] || echo "surroundings ($check_case): ok, $lines lines on stderr"
  else
    expect_lines "$want" '^mofurican: cannot play the \(sound effect\|music\) .*; going on without it$'
  fi
done

# A standard error nobody reads (a pipe whose reader has gone), with a
# broken effect and a piece of music so dense that the synthesiser
# complains about every note: the lines are lost, the game goes on.
check_case="standard error a pipe without a reader"
folder=$(program_folder "closed-stderr")
: >"$folder/se/se1.wav"
$odd dense-midi "$folder/bg/bg1.mid"
run_as=(python3 -c 'import os, signal, sys; signal.signal(signal.SIGPIPE, signal.SIG_DFL); r, w = os.pipe(); os.close(r); os.dup2(w, 2); os.execvp(sys.argv[1], sys.argv[1:])')
play "$folder/mofurican" /
run_as=()
[ "$status" != 0 ] || echo "surroundings ($check_case): ok"

# Where the program stands and how it is started: no complaint at all.
check_case="started from another directory"
folder=$(program_folder "elsewhere")
play "$folder/mofurican" "$MOF_TMP"
expect_lines 0 ""

check_case="started through a symbolic link"
mkdir -p "$MOF_TMP/bin"
ln -s "$folder/mofurican" "$MOF_TMP/bin/mofurican"
play "$MOF_TMP/bin/mofurican" /
expect_lines 0 ""

check_case="started by its name from the PATH"
play mofurican / PATH="$MOF_TMP/bin:$PATH"
expect_lines 0 ""

folder=$(program_folder "株式会社 モフ/ゲーム フォルダ é")
for locale in C.UTF-8 C; do
  check_case="a folder with blanks and non-ASCII characters, locale $locale"
  play "./mofurican" "$folder" LC_ALL=$locale
  expect_lines 0 ""
done

check_case="a folder with double quotes in its name"
folder=$(program_folder 'the "best" game" alias bgm "')
play "./mofurican" "$folder"
expect_lines 0 ""

# Root may write anywhere: then the game runs as nobody, for whom the
# folder is truly read-only (and who may still write the trace).
check_case="a read-only program folder"
folder=$(program_folder "read-only")
chmod -R a-w "$folder"
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$MOF_TMP"
  : >"$MOF_TMP/trace"
  chmod 666 "$MOF_TMP/trace"
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
before=$(cd "$folder" && find . -printf '%p %s %T@\n' | sort)
play "$folder/mofurican" / HOME=/nonexistent
run_as=()
expect_lines 0 ""
after=$(cd "$folder" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the program folder changed: $(diff <(echo "$before") <(echo "$after"))"
chmod -R u+w "$folder"

# No sound device, or a sound server that takes the connection and never
# answers: one line, and the game goes on silently.
python3 "$src/tests/e2e/lib/silent_server.py" "$MOF_TMP/silent" &
MOF_PIDS+=($!)
disown $!  # ended at clean-up: no "Killed" notice
for driver in nonexistent alsa "pulseaudio PULSE_SERVER=unix:$MOF_TMP/silent"; do
  check_case="no sound device ($driver)"
  folder=$(program_folder "device-${driver%% *}")
  # shellcheck disable=SC2086
  play "$folder/mofurican" / SDL_AUDIODRIVER=$driver
  expect_lines 1 '^mofurican: no sound.*; going on without it$'
done

# No Japanese font: one line naming the package, status 1, no window.
check_case="no Japanese font"
echo '<fontconfig></fontconfig>' >"$MOF_TMP/empty-fonts.conf"
status=0
timeout -s KILL 30 env FONTCONFIG_FILE="$MOF_TMP/empty-fonts.conf" SDL_AUDIODRIVER=dummy \
  "$build/mofurican" >/dev/null 2>"$MOF_TMP/err" </dev/null || status=$?
if [ "$status" -ne 1 ]; then
  fail "exit status $status"
elif [ "$(grep -c . "$MOF_TMP/err")" -ne 1 ] || ! grep -q 'fonts-ipafont-gothic' "$MOF_TMP/err"; then
  fail "wanted one line naming fonts-ipafont-gothic"
else
  echo "surroundings ($check_case): $(cat "$MOF_TMP/err")"
fi

# The Japanese font alone: the English game draws its Latin letters with it
# and plays on, saying nothing.
check_case="no Latin font"
ipa=$(fc-match -f '%{file}' IPAPGothic)
printf '<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' "$(dirname "$ipa")" "$MOF_TMP/fc-cache" \
  >"$MOF_TMP/japanese-fonts.conf"
status=0
FONTCONFIG_FILE="$MOF_TMP/japanese-fonts.conf" "$build/mofurican-headless" --lang en --random 0.5 --keys "R D" \
  --shot "$MOF_TMP/latin.png" 2>"$MOF_TMP/err" || status=$?
if [ "$status" -ne 0 ] || [ -s "$MOF_TMP/err" ] || [ ! -s "$MOF_TMP/latin.png" ]; then
  fail "exit status $status: $(cat "$MOF_TMP/err")"
else
  echo "surroundings ($check_case): the English game plays with the Japanese face's Latin letters"
fi

check_case=
checks_done
