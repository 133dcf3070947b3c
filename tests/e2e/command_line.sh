#!/usr/bin/env bash
# The real program's command line: --help, --version, and one line with
# status 2 for anything else. None of them needs a display.
set -eu
source "$(dirname "$0")/lib/checks.sh"
game="$1/mofurican"

version="mofurican $(cached "$1" CMAKE_PROJECT_VERSION)"
[ "$(env -u DISPLAY "$game" --version)" = "$version" ] || fail "--version does not say '$version'"
[ "$(env -u DISPLAY "$1/mofurican-headless" --version)" = "mofurican-headless ${version#* }" ] ||
  fail "the runner's --version does not say its version"
codes=$(game_languages "$1" | paste -sd'|')
help=$(env -u DISPLAY "$game" --lang en --help)
for want in "--scale N" "--fullscreen" "--integer-scale" "[--lang $codes]" "F11 or Alt+Enter" "M sound" "- and +" "F12" "gamepad"; do
  grep -qF -- "$want" <<<"$help" || fail "--help does not name '$want'"
done

# The help in the desktop's language, unless --lang says otherwise; -h and
# --opt=value as everywhere.
help_cases=(
  "English|LANG=en_US.UTF-8|--help"
  "English|LANG=ja_JP.UTF-8|--lang=en -h"
  "English|LANGUAGE=:en LANG=ja_JP.UTF-8|-h"
  "使い方|LANG=ja_JP.UTF-8|--help"
  "使い方|LC_ALL=C|-h"
  "使い方|LANG=en_US.UTF-8|-h --lang ja"
)
for row in "${help_cases[@]}"; do
  IFS='|' read -r want environment args <<<"$row"
  [ "$want" = English ] && want="Usage: mofurican"
  # shellcheck disable=SC2086
  out=$(env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment "$game" $args) ||
    fail "$environment $args: exit status $?"
  [[ $out == "$want"* ]] || fail "$environment $args: the help starts: $(head -n1 <<<"$out")"
done

# Every language of the build is one --lang takes, and the runner's help
# names them all too.
for code in $(game_languages "$1"); do
  env -u DISPLAY "$game" --lang "$code" --help >/dev/null || fail "--lang $code: exit status $?"
done
env -u DISPLAY "$1/mofurican-headless" --help | grep -qF -- "[--lang $codes]" || fail "the runner's --help does not name $codes"

# qaa is kept for local use: no language of the game.
for args in "--scale 0" "--scale 5" "--scale two" "--scale" "--scale=" "--scale=5" "--fullscreen=1" "--help=x" "--full" \
  "extra" "--lang" "--lang qaa" "--lang=qaa" $'\e[2J' $'--lang=en\e[2J' $'--lang en\e[2J'; do
  status=0
  # shellcheck disable=SC2086
  err=$(env -u DISPLAY "$game" $args 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "'$args': exit status $status"
  [ "$(wc -l <<<"$err")" -eq 1 ] && [[ $err == mofurican:* ]] || fail "'$args': wanted one line, got: $err"
  [[ $err != *$'\e'* ]] || fail "'$args': a control character in the message"
done

# Control characters inside one argument: still one line, escaped.
for word in $'--bad\nline' $'--lang=en\nfake\e[2J' "--lang"; do
  status=0
  words=("$word")
  [ "$word" != --lang ] || words+=($'en\nfake\e[2J')
  err=$(env -u DISPLAY "$game" "${words[@]}" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] && [ "$(wc -l <<<"$err")" -eq 1 ] && [[ $err != *$'\e'* ]] ||
    fail "a newline in '${words[*]}': status $status, said: $err"
done

# A full standard output: one line and status 1, not a silent success.
for args in --help --version; do
  status=0
  err=$(env -u DISPLAY "$game" $args 2>&1 >/dev/full) || status=$?
  [ "$status" -eq 1 ] && [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$args >/dev/full: status $status, said: $err"
done

status=0
err=$(env -u DISPLAY MOFURICAN_TEST_RANDOM=2 "$game" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "bad MOFURICAN_TEST_RANDOM: exit status $status ($err)"
echo "command_line: ok"
