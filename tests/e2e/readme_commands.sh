#!/usr/bin/env bash
# Every command the README gives, run in a copy of the tree under test as
# it stands, uncommitted changes included, without its build folders.
# (./run-tests is what CI runs; scripts/make-deb, cmake --install and
# make-pictures are run by deb_package.sh, install_tree.sh and
# pictures_uptodate.sh; here cmake --install only checks that what ./play
# built installs.)
set -eu
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib/window.sh"

copy="$MOF_TMP/tree"
copy_tree "$src" "$copy"
[ -x "$copy/play" ] || fail "the copy of the tree under test has no ./play"
cd "$copy"
says() { grep -qF -- "$1" README.md || fail "the README no longer says: $1"; }

says "./play        # install what is missing, build, and play"
./play --version 2>"$MOF_TMP/building" | grep -qx "mofurican $(cached "$build" CMAKE_PROJECT_VERSION)" ||
  fail "./play --version"
grep -q '^\[ *[0-9]*%\] Built target mofurican$' "$MOF_TMP/building" || fail "./play did not show the build's progress"
# What ./play built installs.
DESTDIR="$MOF_TMP/root" cmake --install build >"$MOF_TMP/install.log" || fail "cmake --install after ./play"
[ -s "$MOF_TMP/root/usr/local/share/man/man6/mofurican.6.gz" ] && [ -x "$MOF_TMP/root/usr/local/bin/mofurican" ] ||
  fail "cmake --install after ./play left out the manual or the command"
./play --help | grep -q -- "--scale N" || fail "./play --help"
start_xvfb 1700x1300x24  # room for a window of scale 2
./play --scale 2 >"$MOF_TMP/out" 2>"$MOF_TMP/err" &
GAME=$!
MOF_PIDS+=($GAME)
WINDOW=$(wait_for_window "$GAME") || fail "./play --scale 2 showed no window"
xwininfo -id "$WINDOW" | grep -q "Width: 1600" || fail "./play --scale 2 is not twice as large"
sleep 0.5
click_ends_game 512 384

says "build/mofurican-headless [--seed N | --random R] [--keys SCRIPT] [--gap MS]"
says '`=0.37`'
cmake --build build --target mofurican-headless >/dev/null
lines=$(build/mofurican-headless --random 0.5 --keys "3D =0.37 270D" --gap 10 --trace - | wc -l)
[ "$lines" -eq $((1 + 3 + 270)) ] || fail "the runner's example wrote $lines trace lines"

says "ctest --test-dir build -R TamagoKau"
ctest --test-dir "$build" -R TamagoKau | grep -q "100% tests passed" || fail "ctest -R TamagoKau"
says "build/tests/purchases_test --gtest_filter='TamagoKau*'"
"$build/tests/purchases_test" --gtest_filter='TamagoKau*' | grep -q PASSED || fail "one suite with a filter"
says "ctest --test-dir build -L e2e"
ctest --test-dir "$build" -L e2e -N | grep -q "e2e.readme_commands" || fail "ctest -L e2e"

says "assets/pictures/contact-sheet OUT.png"
assets/pictures/contact-sheet "$MOF_TMP/sheet.png" >/dev/null
[ -s "$MOF_TMP/sheet.png" ] || fail "contact-sheet made nothing"
says "assets/sounds/review-sheet build OUT.png"
assets/sounds/review-sheet "$build" "$MOF_TMP/sounds.png" >/dev/null
[ -s "$MOF_TMP/sounds.png" ] || fail "review-sheet made nothing"
# The benchmarks take many minutes: here bench/run only answers, and the
# soak and the long session run briefly.
says "bench/run --quick"
python3 bench/run --help | grep -q -- "--quick" || fail "bench/run --help"
says "bench/soak-games"
bench/soak-games 10 "$build" | grep -q "^10 games" || fail "bench/soak-games"
says "bench/long-session"
bench/long-session 10 300 "$build" | grep -q "long-session: ok" || fail "bench/long-session"
# The web page: its build and serving are run by ./run-tests and by the
# browser checks (tests/web); a clean clone has no site to serve yet.
says "scripts/build-web   # install what is missing"
says "scripts/serve-web   # serve it on this machine"
{ scripts/serve-web || true; } | grep -q "run scripts/build-web first" || fail "scripts/serve-web without a site"
echo "readme_commands: ok"
