#!/usr/bin/env bash
# The real program speaks the language the desktop asks for, or --lang: its
# window title and the first greeting on the office screen, for a table of
# locale settings (the locales need not exist on the machine).
set -eu
build="$1"
source "$(dirname "$0")/lib/window.sh"
start_xvfb

ja_title="株式会社モフリカン！" en_title="Mofurican Inc.!"
ja_greeting='["…さて、なにから","はじめましょうか？"]' en_greeting='["…Well, where shall","we start, I wonder?"]'

# want, then the environment (VAR=value ... or -) and the game's arguments.
check() {
  local want=$1 setting=$2
  shift 2
  local trace="$MOF_TMP/trace" title greeting
  : >"$trace"
  # shellcheck disable=SC2086
  env -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES $([ "$setting" = - ] || echo $setting) \
    MOFURICAN_TEST_RANDOM=0.5 MOFURICAN_TEST_TRACE="$trace" SDL_AUDIODRIVER=dummy \
    "$build/mofurican" "$@" >/dev/null 2>"$MOF_TMP/err" &
  GAME=$!
  MOF_PIDS+=($GAME)
  WINDOW=$(wait_for_window "$GAME") || fail "$setting $*: no window appeared"
  wait_for_office "$trace" "$GAME" || fail "$setting $*: the office screen did not come"
  title=$(xdotool getwindowname "$WINDOW")
  greeting=$(head -n1 "$trace" | sed 's/.*"msg":\(\[[^]]*\]\).*/\1/')
  local want_title=${want}_title want_greeting=${want}_greeting
  [ "$title" = "${!want_title}" ] || fail "$setting $*: the window is titled '$title'"
  [ "$greeting" = "${!want_greeting}" ] || fail "$setting $*: the greeting is $greeting"
  click_ends_game 512 384
}

check ja -
check ja "LANG=ja_JP.UTF-8"
check ja "LC_ALL=C LANG=en_US.UTF-8"
check ja "LANG=C.UTF-8"
check en "LANG=qaa_QA.UTF-8"  # qaa is kept for local use: no language of the game
check en "LANGUAGE=en:ja LANG=ja_JP.UTF-8"
check en "LC_MESSAGES=en_GB.UTF-8 LANG=ja_JP.UTF-8"
check ja "LANG=en_US.UTF-8" --lang ja
check en "LC_ALL=C" --lang en
echo "window_language: the window follows the locale and --lang"
