#!/usr/bin/env bash
# Whole games on the headless runner, checked against the game's own tables
# (lib/whole_games.py says what is played).
set -eu
source "$(dirname "$0")/lib/checks.sh"
python3 "$e2e_lib/whole_games.py" "$1/mofurican-headless" "$1/tests/tools/mofurican-tables" \
  "$(dirname "$0")/fixtures"
