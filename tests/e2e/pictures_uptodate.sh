#!/bin/bash
# The committed pictures are what make-pictures makes from their sources:
# every PNG is made again into a temporary folder and compared with the
# committed one by decoded pixels.
set -euo pipefail

src=${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
pictures=$src/assets/pictures
compare=/usr/bin/compare   # the real ImageMagick
command -v rsvg-convert >/dev/null || { echo "FAIL: rsvg-convert is missing (librsvg2-bin)"; exit 1; }
[ -x "$compare" ] || { echo "FAIL: $compare is missing (imagemagick)"; exit 1; }

fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$pictures/make-pictures" "$fresh" >/dev/null

status=0
for made in "$fresh"/*.png; do
  name=$(basename "$made")
  committed=$pictures/png/$name
  if [ ! -f "$committed" ]; then
    echo "FAIL: $name is made but not committed"
    status=1
    continue
  fi
  # AE: the number of pixels that differ.
  differ=$("$compare" -metric AE "$committed" "$made" null: 2>&1 || true)
  if [ "$differ" != "0" ]; then
    echo "FAIL: $name differs from what make-pictures makes ($differ pixels)"
    status=1
  fi
done
for committed in "$pictures"/png/*.png; do
  [ -f "$fresh/$(basename "$committed")" ] || { echo "FAIL: $(basename "$committed") has no source"; status=1; }
done
[ $status -eq 0 ] && echo "ok: $(ls "$fresh" | wc -l) pictures up to date"
exit $status
