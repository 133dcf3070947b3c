#!/usr/bin/env bash
# The translation files: the template is what the game's Japanese texts make,
# every PO file passes msgfmt --check, every language of po/LINGUAS has its
# file and the English one leaves nothing out; a translation that leaves
# entries out is told which, by context.
set -eu
source "$(dirname "$0")/lib/checks.sh"
build="$1"
src=${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
po=$src/po
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/mofurican-make-pot" >"$out/made.pot"
diff -u "$po/mofurican.pot" "$out/made.pot" >"$out/diff" ||
  { cat "$out/diff"; fail "po/mofurican.pot is not what the game's texts make (build/mofurican-make-pot > po/mofurican.pot)"; }

msgfmt --check -o /dev/null "$po/mofurican.pot" 2>"$out/err" || { cat "$out/err"; fail "the template fails msgfmt --check"; }
for code in $(grep -v '^#' "$po/LINGUAS"); do
  [ -f "$po/$code.po" ] || fail "po/LINGUAS names $code but po/$code.po is missing"
  msgfmt --check -o /dev/null "$po/$code.po" 2>"$out/err" || { cat "$out/err"; fail "po/$code.po fails msgfmt --check"; }
done
report=$(sh "$po/report-missing" "$po/en.po" "$po/mofurican.pot")
[ -z "$report" ] || { echo "$report"; fail "the English translation leaves entries out"; }
# Each language names itself (the page's switch, the menu's action): words
# no other language could lend it.
for code in $(grep -v '^#' "$po/LINGUAS"); do
  sh "$po/report-missing" "$po/$code.po" "$po/mofurican.pot" | grep -E "^  language: (its own name|the menu's action that plays in it)$" &&
    fail "po/$code.po leaves out what the language calls itself"
done

# A translation without two entries: the build names both, by context, and
# says they show in English.
msginit --no-translator --no-wrap -l fr_FR.UTF-8 -i "$po/mofurican.pot" -o "$out/fr.po" 2>/dev/null
msgmerge --quiet --no-wrap -o "$out/fr.po" "$po/en.po" "$po/mofurican.pot"
msgattrib --no-wrap --clear-fuzzy -o "$out/fr.po" "$out/fr.po"
awk 'BEGIN { RS = ""; ORS = "\n\n" } !/company panel: score label|message: sell, Kenta, lower line/' \
  "$out/fr.po" >"$out/fr-part.po"
report=$(sh "$po/report-missing" "$out/fr-part.po" "$po/mofurican.pot")
echo "$report" | grep -q "2 entries not translated, shown in English" || { echo "$report"; fail "the count of missing entries"; }
echo "$report" | grep -q "^  company panel: score label$" || fail "a missing label is not named"
echo "$report" | grep -q "^  message: sell, Kenta, lower line$" || fail "a missing line is not named"

# A format that does not match its original is refused at build time.
sed 's/^msgstr "Buy %d feed"$/msgstr "Buy %s feed"/' "$po/en.po" >"$out/bad.po"
! msgfmt --check -o /dev/null "$out/bad.po" 2>/dev/null || fail "msgfmt accepts a translation whose figure is a %s"
echo "ok: template up to date, $(grep -vc '^#' "$po/LINGUAS") translation(s) checked"
