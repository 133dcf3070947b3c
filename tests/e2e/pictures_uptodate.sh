#!/bin/bash
# The committed pictures are what make-pictures makes from their sources:
# every PNG is made again into a temporary folder and compared with the
# committed one by decoded pixels.
set -euo pipefail
source "$(dirname "$0")/lib/checks.sh"
keep_going=1

src=${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
pictures=$src/assets/pictures
compare=/usr/bin/compare   # the real ImageMagick
command -v rsvg-convert >/dev/null || keep_going=0 fail "rsvg-convert is missing (librsvg2-bin)"
[ -x "$compare" ] || keep_going=0 fail "$compare is missing (imagemagick)"

fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$pictures/make-pictures" "$fresh" >/dev/null

for made in "$fresh"/*.png; do
  name=$(basename "$made")
  committed=$pictures/png/$name
  [ -f "$committed" ] || { fail "$name is made but not committed"; continue; }
  # AE: the number of pixels that differ.
  differ=$("$compare" -metric AE "$committed" "$made" null: 2>&1 || true)
  [ "$differ" = "0" ] || fail "$name differs from what make-pictures makes ($differ pixels)"
done
for committed in "$pictures"/png/*.png; do
  [ -f "$fresh/$(basename "$committed")" ] || fail "$(basename "$committed") has no source"
done
checks_done "$(ls "$fresh" | wc -l) pictures up to date"
