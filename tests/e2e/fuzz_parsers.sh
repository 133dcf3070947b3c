#!/usr/bin/env bash
# The readers of what a user or a file hands the game, under libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, each for a bounded time
# (MOF_FUZZ_SECONDS, default 10): the game's and the runner's command lines
# (with --lang and the key script), the settings file, the translations'
# catalogues and the media commands with the music device. Each starts from
# a few good and broken inputs. Built here with clang, beside the build
# folder's programs.
set -eu
source "$(dirname "$0")/lib/fuzz.sh" "$1" 10

fuzz_compile options_fuzz "$src/app/CommandLine.cpp" "$src/tools/headless/Options.cpp" "$src/lang/Language.cpp" \
  "$src/lang/LanguageList.cpp" \
  "$build/lang/EmbeddedCatalogs.cpp" "$src/platform/Printable.cpp" "$src/platform/InputLetters.cpp" \
  "$build/libmofurican_lang.a"
# shellcheck disable=SC2046
fuzz_compile settings_fuzz "$src/platform/comforts/Settings.cpp" "$src/platform/sdl/SoundFileCheck.cpp" \
  "$src/platform/Printable.cpp" "$src/platform/posix/ResolvedFile.cpp" "$src/platform/posix/UserFolders.cpp" \
  $(pkg-config --cflags --libs glib-2.0)
fuzz_compile catalog_fuzz "$src/lang/Catalog.cpp"
fuzz_compile media_commands_fuzz "$src/platform/MediaCommand.cpp" "$src/platform/MusicDevice.cpp"

# Seeds: words split at NUL for the command lines.
seed() { mkdir -p "$work/$1"; printf -- "$3" >"$work/$1/$2"; }
seed options_fuzz lang '--lang\x00en\nfake\x1b[2J'
seed options_fuzz equals '--scale=2\x00--lang=ja\x00-h\x00--gap=50\x00--keys=3D =0.5 L'
seed options_fuzz runner '--random\x000.5\x00--keys\x00270D 2R =0.9 C\x00--gap\x0086400000\x00--trace\x00-'
seed settings_fuzz good '[mofurican]\nfullscreen=true\nvolume=4\nmute=false\n'
seed settings_fuzz odd '# x\n[mofurican]\nvolume=10\nfullscreen=0\nmute=1\n[other]\nk=v\n'
mkdir -p "$work/catalog_fuzz"
cp "$build"/po/*.mo "$work/catalog_fuzz/"  # the game's own translations
seed catalog_fuzz short '\xde\x12\x04\x95\x00\x00\x00\x00\x01\x00\x00\x00'
seed media_commands_fuzz game 'open "bg/bg1.mid" alias bgm\nplay bgm\nstatus bgm mode\nstop bgm\nseek bgm to start\nplay bgm\nclose bgm\n'
seed media_commands_fuzz quoted 'open "a ""b"" c" alias x\nplay x\nopen y alias z\nclose x\nplay x\n'

for name in options_fuzz settings_fuzz catalog_fuzz media_commands_fuzz; do fuzz_run "$name" "$name" 4096; done
