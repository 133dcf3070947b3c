#!/usr/bin/env bash
# Installs the built game into a scratch root and checks what lands there:
# the command, the private folder with se/ and bg/, the menu entry, icons,
# software-centre entry and manual, and nothing else.
# Usage: install_tree.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
src=${MOF_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
app=io.github.mofurican.Mofurican
source "$src/tests/e2e/lib/checks.sh"
keep_going=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$(cached "$build" CMAKE_INSTALL_PREFIX)
if [ "$(cached "$build" MOF_DEBIAN_LAYOUT)" = ON ]; then
  command_dir=games private_dir=lib/games/mofurican
else
  command_dir=$(cached "$build" CMAKE_INSTALL_BINDIR) private_dir=$(cached "$build" CMAKE_INSTALL_LIBDIR)/mofurican
fi
datadir=$(cached "$build" CMAKE_INSTALL_DATADIR)
datadir=${datadir:-$(cached "$build" CMAKE_INSTALL_DATAROOTDIR)}
mandir=$(cached "$build" CMAKE_INSTALL_MANDIR)
mandir=${mandir:-$(cached "$build" CMAKE_INSTALL_DATAROOTDIR)/man}

[ -x "$build/mofurican" ] || keep_going=0 fail "the game is not built in $build"
DESTDIR=$work/root cmake --install "$build" >"$work/install.log"
top=$work/root$prefix
echo "Install tree under $prefix:"
(cd "$top" && find . \( -type l -printf '  %P -> %l\n' \) -o \( ! -type d -printf '  %P\n' \) | sort)

# Exactly these files, no more.
expected=("$command_dir/mofurican" "$private_dir/mofurican" "$private_dir/bg/bg1.mid"
  "$datadir/applications/$app.desktop" "$datadir/metainfo/$app.metainfo.xml" "$mandir/man6/mofurican.6.gz")
for n in $(seq 1 13); do expected+=("$private_dir/se/se$n.wav"); done
sizes=(16 22 24 32 48 64 128 256)
for s in "${sizes[@]}"; do expected+=("$datadir/icons/hicolor/${s}x$s/apps/$app.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$top" && find . ! -type d -printf '%P\n' | sort) ||
  fail "the installed files differ from the expected list (< expected, > installed)"

# The command is a relative link to the program in its private folder.
cmd=$top/$command_dir/mofurican
if [ -L "$cmd" ]; then
  case $(readlink "$cmd") in /*) fail "the command links to an absolute path: $(readlink "$cmd")" ;; esac
  [ "$(readlink -f "$cmd")" = "$(readlink -f "$top/$private_dir/mofurican")" ] ||
    fail "the command does not lead to $private_dir/mofurican"
else
  fail "$command_dir/mofurican is not a link"
fi
[ -x "$top/$private_dir/mofurican" ] && [ "$(head -c 4 "$top/$private_dir/mofurican" | od -An -c | tr -d ' ')" = '177ELF' ] ||
  fail "$private_dir/mofurican is not an executable program"
(cd / && "$cmd" --version >"$work/version.txt" 2>&1) && grep -q "$(cached "$build" CMAKE_PROJECT_VERSION)" "$work/version.txt" ||
  fail "the installed command does not run from another folder: $(cat "$work/version.txt")"
for f in "$top/$private_dir"/se/*.wav "$top/$private_dir/bg/bg1.mid"; do
  [ -s "$f" ] || fail "empty sound file ${f#"$top/"}"
done

# Menu entry.
desktop=$top/$datadir/applications/$app.desktop
echo "desktop-file-validate:"
desktop-file-validate "$desktop" && echo "  no complaints" || fail "desktop-file-validate rejects $app.desktop"
grep -qx 'Exec=mofurican' "$desktop" || fail "the menu entry does not start the command mofurican"
grep -qx "Icon=$app" "$desktop" || fail "the menu entry does not name the icon $app"

# Icons: each size is the logo, scaled with sharp pixels.
"$src/packaging/make-icons" "$src/assets/pictures/png/rogo.png" "$work/icons"
for s in "${sizes[@]}"; do
  icon=$top/$datadir/icons/hicolor/${s}x$s/apps/$app.png
  [ "$(/usr/bin/identify -format '%wx%h' "$icon")" = "${s}x$s" ] || fail "icon ${s}x$s has the wrong size"
  differing=$(/usr/bin/compare -metric AE "$icon" "$work/icons/${s}x$s.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "icon ${s}x$s is not made from the current logo ($differing pixels differ; run packaging/make-icons)"
done

# Software-centre entry, alone and together with the menu entry and icons.
echo "appstreamcli validate:"
appstreamcli validate --no-net "$top/$datadir/metainfo/$app.metainfo.xml" | sed 's/^/  /' ||
  fail "appstreamcli rejects $app.metainfo.xml"
echo "appstreamcli validate-tree:"
appstreamcli validate-tree --no-net "$top" | sed 's/^/  /' || fail "appstreamcli rejects the installed tree"
grep -q "<release version=\"$(cached "$build" CMAKE_PROJECT_VERSION)\"" "$top/$datadir/metainfo/$app.metainfo.xml" ||
  fail "the metainfo does not list the release $(cached "$build" CMAKE_PROJECT_VERSION)"

# Manual, section 6.
page=$top/$mandir/man6/mofurican.6.gz
MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/man.txt" 2>"$work/man.err" || fail "man cannot format the manual page"
[ ! -s "$work/man.err" ] || fail "man warns about the manual page: $(cat "$work/man.err")"
grep -q '^NAME' "$work/man.txt" && grep -q 'mofurican' "$work/man.txt" || fail "the manual page has no NAME section"
zcat "$page" | grep -q "^\.TH MOFURICAN 6 .* \"mofurican $(cached "$build" CMAKE_PROJECT_VERSION)\"" ||
  fail "the manual page is not of section 6 and version $(cached "$build" CMAKE_PROJECT_VERSION)"

checks_done "all checks passed"
