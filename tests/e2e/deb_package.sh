#!/usr/bin/env bash
# Builds the Debian package with scripts/make-deb and checks it: its control
# fields, that it holds exactly what the install rules install, that the game
# unpacked into a scratch root starts through its command from another folder
# and shows the intro, and that dpkg -i / dpkg -r, in a scratch root of their
# own, leave nothing behind there (the machine's own packages are not touched).
# Usage: deb_package.sh BUILD_DIR   (the package is built in a folder of its own)
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
keep_going=1
work=$MOF_TMP

echo "Building the package (scripts/make-deb)..."
deb=$("$src/scripts/make-deb" "$work/build" 2>"$work/make-deb.log" | tail -n1) ||
  { cat "$work/make-deb.log"; keep_going=0 fail "scripts/make-deb did not make a package"; }
echo "dpkg-deb -I $(basename "$deb"):"
dpkg-deb -I "$deb" | sed 's/^/  /'

# Control fields.
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
version=$(cached "$work/build" CMAKE_PROJECT_VERSION)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not the game's $version"
depended=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | awk '{ print $1 }')
for pkg in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfreetype6 libfontconfig1 fonts-ipafont-gothic timgm6mb-soundfont; do
  grep -qx "$pkg" <<<"$depended" || fail "the package does not depend on $pkg"
done

# The tree it installs passes every check of the install tree ...
bash "$src/tests/e2e/install_tree.sh" "$work/build" >"$work/install_tree.log" 2>&1 ||
  { cat "$work/install_tree.log"; fail "the package's install tree fails its checks"; }
# ... and the package holds exactly that tree.
DESTDIR=$work/installed cmake --install "$work/build" >/dev/null
dpkg-deb -x "$deb" "$work/root"
diff <(cd "$work/installed" && find . | sort) <(cd "$work/root" && find . | sort) ||
  fail "the package's files differ from what the install rules install (< install, > package)"

# The unpacked game, started through its command from another folder, shows
# the intro (title board on black) with its sound and ends on a click.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
start_xvfb
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$work/root/usr/games/mofurican" >"$work/game.log" 2>&1 &
game=$!
MOF_PIDS+=("$game")
# Screen position of the drawing area: window (112,84) + (16,12).
area_x=128 area_y=96
non_black() { # fraction of non-black pixels of a W x H rectangle at X,Y of the shot
  /usr/bin/convert "$work/shot.png" -crop "$3x$4+$((area_x + $1))+$((area_y + $2))" +repage \
    -fill white +opaque black -colorspace gray -format '%[fx:mean]' info:
}
intro_seen=0
if wait_for_window "$game" >/dev/null; then
  for _ in $(seq 60); do
    screenshot "$work/shot.png"
    board=$(non_black 224 182 320 96)
    above=$(non_black 0 0 768 182)
    if awk -v b="$board" -v a="$above" 'BEGIN { exit !(b > 0.5 && a == 0) }'; then intro_seen=1; break; fi
    sleep 0.03
  done
  [ "$intro_seen" = 1 ] || fail "no intro: the title board on black never showed (last: board $board non-black, above it $above)"
  # The intro's sound effect comes from se/ beside the installed program.
  heard=0
  for _ in $(seq 60); do
    [ -n "$(tr -d '\0' <"$work/audio.raw" 2>/dev/null | head -c 1)" ] && { heard=1; break; }
    sleep 0.05
  done
  [ "$heard" = 1 ] || fail "the intro was silent: the installed game found no sound effects beside it"
  xdotool mousemove $((area_x + 384)) $((area_y + 500)) click 1
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$game" 2>/dev/null; then
    fail "the game did not end on a click"
  else
    status=0
    wait "$game" || status=$?
    [ "$status" = 0 ] || fail "the game ended with status $status after a click: $(cat "$work/game.log")"
  fi
else
  fail "the installed game showed no window: $(cat "$work/game.log")"
fi
cd "$work"

# Installing and removing it, with dpkg in a scratch root of its own (never
# this machine's), leaves nothing behind.
root=$work/dpkg-root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
: >"$root/var/lib/dpkg/available"
scratch_dpkg() { dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless "$@"; }
scratch_dpkg -i "$deb" >"$work/dpkg-i.log" 2>&1 || fail "dpkg -i failed: $(cat "$work/dpkg-i.log")"
echo "dpkg -L mofurican (scratch root):"
scratch_dpkg -L mofurican 2>&1 | sed "s/^/  /" || true
paths=$(dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's:/$::' | grep .)
for p in $paths; do [ -e "$root$p" ] || [ -L "$root$p" ] || fail "$p missing after dpkg -i"; done
(cd / && "$root/usr/games/mofurican" --version >"$work/version.txt" 2>&1) ||
  fail "the installed command does not run: $(cat "$work/version.txt")"
scratch_dpkg -r mofurican >"$work/dpkg-r.log" 2>&1 || fail "dpkg -r failed: $(cat "$work/dpkg-r.log")"
left=$(cd "$root" && find . ! -type d ! -path './var/lib/dpkg/*' | sort)
[ -z "$left" ] || fail "left behind after dpkg -r: $left"
status=$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' mofurican 2>/dev/null || true)
case $status in '' | *not-installed) ;; *) fail "dpkg still holds the package after dpkg -r: $status" ;; esac

checks_done "all checks passed"
