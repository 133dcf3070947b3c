#!/usr/bin/env bash
# One description of the game, packaging/description.<en|ja>.txt (the
# summary, then a paragraph a line): each README begins with it, and the
# package, the software-centre entry, the menu entry and the manual say it.
set -eu
source "$(dirname "$0")/lib/checks.sh"
build="$1"
src=${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
staged=$build/packaging
bare() { tr -d ' \t\n'; }  # the READMEs wrap their lines

for pair in "en README.md" "ja README.ja.md"; do
  read -r lang readme <<<"$pair"
  description=$src/packaging/description.$lang.txt
  before_first_heading=$(sed '/^## /q' "$src/$readme" | bare)
  [[ $before_first_heading == *"$(tail -n +2 "$description" | bare)"* ]] ||
    fail "$readme does not begin with the paragraphs of packaging/description.$lang.txt"
  summary=$(head -n1 "$description")
  grep -qF "$summary" "$staged/io.github.mofurican.Mofurican.metainfo.xml" || fail "the software-centre entry lacks the $lang summary"
  grep -qF "$summary" "$staged/io.github.mofurican.Mofurican.desktop" || fail "the menu entry lacks the $lang summary"
  tail -n +2 "$description" | while read -r paragraph; do
    grep -qF "$paragraph" "$staged/io.github.mofurican.Mofurican.metainfo.xml" ||
      fail "the software-centre entry lacks the $lang paragraph: $paragraph"
  done
done
english=$src/packaging/description.en.txt
[[ $(bare <"$build/CPackConfig.cmake") == *"$(tail -n +2 "$english" | bare)"* ]] ||
  fail "the package's description is not the English one"
first=$(sed -n 2p "$english")
grep -qF "$first" "$staged/mofurican.6" && grep -qF "$(head -n1 "$english")" "$staged/mofurican.6" ||
  fail "the manual page does not begin with the description"
echo "description: ok"
