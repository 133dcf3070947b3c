#!/usr/bin/env bash
# A language is one PO file and one line of po/LINGUAS: in a copy of the
# tree, a pseudo-language made from the English (every text bracketed,
# lengthened by a third, its Latin letters accented) and its line, then a
# build. The runner plays in it, both programs' help, the manual, the menu
# entry and the page's switch name it, the locale chooses it, and the fit
# check names the lines that overflow. Nothing else in the tree changes.
set -eu
source "$(dirname "$0")/lib/checks.sh"
src=${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
MOF_TMP=$(mktemp -d)
trap 'rm -rf "$MOF_TMP"' EXIT
tree=$MOF_TMP/tree build=$MOF_TMP/build code=xx
fingerprint() { (cd "$tree" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

copy_tree "$src" "$tree"
fingerprint >"$MOF_TMP/before"
po=$tree/po/$code.po
(cd "$MOF_TMP" && msgfilter --keep-header --no-wrap -i "$tree/po/en.po" -o "$po" python3 "$e2e_lib/pseudo_text.py")
sed -i -e 's/^"Language: en\\n"$/"Language: '$code'\\n"/' -e 's/^"Language-Team: English\\n"$/"Language-Team: pseudo\\n"/' "$po"
echo "$code" >>"$tree/po/LINGUAS"

echo "building the copy with $code (MOF_JOBS=${MOF_JOBS:-all cores}) ..."
cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMOF_TESTS=ON >"$MOF_TMP/configure.log" ||
  { cat "$MOF_TMP/configure.log"; fail "the copy does not configure"; }
cmake --build "$build" -j"${MOF_JOBS:-$(nproc)}" --target mofurican mofurican-headless mofurican-make-pot mofurican_about_files \
  mofurican_page_languages lang_test text_fit_test >"$MOF_TMP/build.log" 2>&1 ||
  { tail -n 40 "$MOF_TMP/build.log"; fail "the copy does not build"; }

# The copy's languages (the tree's and $code last), and the others.
codes=$(game_languages "$build" | paste -sd'|')
others="^(${codes%|"$code"}), "
[ "${codes##*|}" = "$code" ] || fail "the copy's languages are $codes"
actions=$(game_languages "$build" | sed 's/^/play-/; s/$/;/' | paste -sd '')

# The name the language gives itself, as the pseudo-text of "English".
name=$(python3 -c "import sys; sys.path.insert(0, '$e2e_lib'); from pseudo_text import pseudo; print(pseudo('English'))")
trace=$("$build/mofurican-headless" --lang "$code" --random 0.5 --keys "R D D" --trace -) || fail "--lang $code does not play"
grep -q '^{"event":"start"' <<<"$trace" && grep -qF ' ~' <<<"$trace" && grep -qF 'ŕ' <<<"$trace" ||
  fail "the runner's trace in $code shows no pseudo-text: $(head -c 400 <<<"$trace")"
for program in mofurican mofurican-headless; do
  "$build/$program" --lang en --help | grep -qF -- "[--lang $codes]" || fail "$program --help does not list $code"
done
"$build/mofurican" --lang en --help | grep -qF -- "$code ($name)" || fail "--help does not name $code as $name"
man=$build/packaging/mofurican.6
grep -qF -- "$codes" "$man" && grep -qF -- "$code ($name)" "$man" || fail "the manual page does not name $code"
desktop=$build/packaging/io.github.mofurican.Mofurican.desktop
grep -qx "Actions=continue;$actions" "$desktop" && grep -qx "\[Desktop Action play-$code\]" "$desktop" &&
  grep -qx "Exec=mofurican --lang $code" "$desktop" && grep -qx "Name\[$code\]=.*Ĵàƥàñéšé.*" "$desktop" ||
  fail "the menu entry has no action for $code: $(cat "$desktop")"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry with $code"
grep -qx "    <lang>$code</lang>" "$build/packaging/io.github.mofurican.Mofurican.metainfo.xml" ||
  fail "the software-centre entry does not list $code"
grep -qF "['$code', '$name']" "$build/web-data/languages.js" || fail "the page's switch has no $code: $(cat "$build/web-data/languages.js")"

echo "--help:"; "$build/mofurican" --lang en --help | grep -A1 -- "--lang L" | sed 's/^/  /'
echo "the menu entry:"; sed -n "/^\[Desktop Action play-$code\]/,/^Exec/p" "$desktop" | sed 's/^/  /'
echo "the page's switch: $(grep -o '\[\[.*\]\]' "$build/web-data/languages.js")"

# The desktop's language chooses it, the unit checks and the command-line
# checks of the copy take it in.
"$build/tests/lang_test" >"$MOF_TMP/lang_test.log" || { cat "$MOF_TMP/lang_test.log"; fail "lang_test with $code"; }
bash "$tree/tests/e2e/command_line.sh" "$build" >/dev/null || fail "command_line.sh with $code"
bash "$tree/tests/e2e/translations.sh" "$build" >/dev/null || fail "translations.sh with $code"

# Longer by a third, it overflows: the fit check names each line (and only
# lines of $code).
status=0
"$build/tests/text_fit_test" --gtest_filter='TextFit.EveryTextOfEveryLanguageFitsItsBox' >"$MOF_TMP/fit.log" || status=$?
[ "$status" -ne 0 ] || fail "the fit check finds no line of $code too long"
grep -E "^($codes), " "$MOF_TMP/fit.log" >"$MOF_TMP/named" || true
overflows=$(grep -c "^$code, " "$MOF_TMP/named" || true)
[ "$overflows" -gt 0 ] || { cat "$MOF_TMP/fit.log"; fail "the fit check fails without naming a line"; }
! grep -qE "$others" "$MOF_TMP/named" || fail "the fit check names lines of other languages: $(grep -E "$others" "$MOF_TMP/named")"
echo "the fit check names $overflows lines of $code, for example:"
head -n 3 "$MOF_TMP/named" | sed 's/^/  /'

fingerprint >"$MOF_TMP/after"
changed=$(diff <(sed 's/^[0-9a-f]*  //' "$MOF_TMP/before") <(sed 's/^[0-9a-f]*  //' "$MOF_TMP/after") | sed -n 's/^> //p'
  join -j 2 <(sort -k2 "$MOF_TMP/before") <(sort -k2 "$MOF_TMP/after") | awk '$2 != $3 { print $1 }')
echo "files the copy changed:"
sed 's/^/  /' <<<"$changed"
[ "$(sort <<<"$changed" | paste -sd' ')" = "./po/LINGUAS ./po/$code.po" ] || fail "the copy changed more than po/$code.po and po/LINGUAS"
echo "pseudo_language: ok"
