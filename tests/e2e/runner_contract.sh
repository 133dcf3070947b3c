#!/usr/bin/env bash
# The runner's trace: a start line with every key, then one line per input.
set -eu
source "$(dirname "$0")/lib/checks.sh"
runner="$1/mofurican-headless"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$runner" --random 0.5 --keys "R U X 2L" --trace "$tmp/trace" --sound-log "$tmp/sound" --shot "$tmp/shot.png"
python3 "$e2e_lib/runner_contract.py" "$tmp/trace" "$tmp/shot.png"
