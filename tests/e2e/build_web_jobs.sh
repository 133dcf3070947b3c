#!/usr/bin/env bash
# scripts/build-web runs as many compilers as MOF_JOBS says, as ./run-tests
# does, and at most 8 (or the cores) without it. CMake is stood in for by a
# program that only notes how it was called.
set -eu
source "$(dirname "$0")/lib/checks.sh"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}"
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
for tool in cmake emcmake; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$fake" >"$fake/$tool"
  chmod +x "$fake/$tool"
done

jobs_used() {
  : >"$fake/calls"
  env "$@" PATH="$fake:$PATH" "$src/scripts/build-web" >/dev/null
  sed -n 's/^cmake --build .* -j\([0-9]*\).*/\1/p' "$fake/calls" | sort -u
}

[ "$(jobs_used MOF_JOBS=3)" = 3 ] || fail "MOF_JOBS=3 gave: $(cat "$fake/calls")"
cores=$(nproc)
[ "$(jobs_used -u MOF_JOBS)" = $((cores < 8 ? cores : 8)) ] || fail "without MOF_JOBS: $(cat "$fake/calls")"
echo "build_web_jobs: ok"
