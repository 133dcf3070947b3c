#!/usr/bin/env bash
# Links that hold a game's record (ADDRESS#game=DATA, DATA the record's raw
# DEFLATE in base64url without padding), made here by another encoder than
# the game's: the runner plays a link as it plays the record's file (same
# trace, shot and sound log); `mofurican --link` makes a link of a record
# file that gives the file back; bad links, and a link that names an
# existing file, are refused with one line and status 2, the file unread.
set -eu
build="$(cd "$1" && pwd)"
src=${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
source "$src/tests/e2e/lib/checks.sh"
keep_going=1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
runner="$build/mofurican-headless"
records="$src/tests/e2e/lib/records.py"
version=$("$runner" --version | cut -d' ' -f2)

python3 "$records" seal "$version" 424242 en D7000 R3000 D3000 R3000 D3000 L3000 L3000 D3000 R3000 R3000 R3000 \
  D3000 E5000 "end esc 1 0" >game.rec
link=$(python3 "$records" link <game.rec)

played() { # NAME RECORD|LINK
  "$runner" --replay "$2" --trace "$1.trace" --shot "$1.png" --sound-log "$1.sound" 2>"$1.err" ||
    fail "the runner refused $1: $(cat "$1.err")"
}
played file game.rec
[ "$(grep -c . file.trace)" -eq 14 ] || fail "the record's game: $(grep -c . file.trace) trace lines"
played fragment "$link"
played address "https://example.org/mofurican/index.html?lang=en$link"
for name in fragment address; do
  for out in trace png sound; do
    cmp -s file.$out $name.$out || fail "the $name's $out differs from the file's"
  done
done

made=$("$build/mofurican" --link game.rec) || fail "mofurican --link refused the record"
[[ $made == "#game="* ]] || fail "mofurican --link printed: $made"
python3 "$records" unlink "$made" >unlinked.rec || fail "the link made does not decode: $made"
cmp -s game.rec unlinked.rec || fail "the link made does not hold the record"

# A refusal: status 2 and one line that names the link.
refused() { # WHAT PROGRAM ARGS...
  local what=$1 out status=0
  shift
  out=$("$@" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ $out == *"$what"* ]] ||
    fail "$* -> status $status: $out"
}
big=$(python3 -c 'import sys; sys.stdout.write("a" * (2 << 20))' | python3 "$records" link)
for program in "$runner" "$build/mofurican"; do
  refused "no #game=" "$program" --replay "https://example.org/mofurican/"
  refused "not base64url" "$program" --replay "https://example.org/#game=a%2Fb"
  refused "not DEFLATE" "$program" --replay "#game=____"
  refused "cut short" "$program" --replay "${link:0:40}"
  refused "larger than 1024 KiB" "$program" --replay "$big"
  refused "the game's link: line 1" "$program" --replay "$(printf 'not a record\n' | python3 "$records" link)"
done
refused "game.rec: cannot be read" "$build/mofurican" --link missing/game.rec
python3 "$records" seal "$version" 1 ja D100 R200 | head -c -3 >cut.rec
refused "cut.rec: line 3" "$build/mofurican" --link cut.rec
# A file named as a link is not opened: the link in its name is read.
cp game.rec "x#game=____"
refused "not DEFLATE" "$runner" --replay "x#game=____"

checks_done "a link plays as its record ($(printf '%s' "$link" | wc -c) characters for $(wc -c <game.rec) bytes)"
