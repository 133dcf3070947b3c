#!/usr/bin/env bash
# The table of folders in README.md and README.ja.md: one row per folder of
# the tree that holds files, no row for a folder that is not there, in the
# same order in both.
set -euo pipefail
source "$(dirname "$0")/lib/checks.sh"
src=${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
keep_going=1

folders=$(git -C "$src" ls-files | sed -n 's#/[^/]*$#/#p' | sort -u) ||
  fail "cannot list the tree's files with git in $src"

# rows FILE HEADER: the folders of the table under HEADER, in order.
rows() {
  awk -v head="$2" '$0 == head { on = 1; next } on && /^$/ { exit } on' "$1" |
    sed -n 's/^| `\([^`]*\)` |.*/\1/p'
}

for readme in README.md:'| folder | holds |' README.ja.md:'| フォルダ | 中身 |'; do
  file=${readme%%:*}
  listed=$(rows "$src/$file" "${readme#*:}")
  [ -n "$listed" ] || { fail "$file: no table of folders"; continue; }
  missing=$(comm -23 <(echo "$folders") <(echo "$listed" | sort))
  extra=$(comm -13 <(echo "$folders") <(echo "$listed" | sort))
  twice=$(echo "$listed" | sort | uniq -d)
  [ -z "$missing" ] || fail "$file: no row for" $missing
  [ -z "$extra" ] || fail "$file: a row for a folder that is not there:" $extra
  [ -z "$twice" ] || fail "$file: more than one row for" $twice
done
[ "$(rows "$src/README.md" '| folder | holds |')" = "$(rows "$src/README.ja.md" '| フォルダ | 中身 |')" ] ||
  fail "the two tables list the folders in different orders"
checks_done "$(echo "$folders" | wc -l) folders, one row each in both languages"
