# Shared by the fuzzing checks: drivers built with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer into BUILD/fuzz, each run
# for a bounded time (MOF_FUZZ_SECONDS, default given by the check).
# Usage: source tests/e2e/lib/fuzz.sh BUILD DEFAULT_SECONDS; then
#   fuzz_compile NAME [SOURCES and flags...]   tests/fuzz/NAME.cpp
#   fuzz_run NAME CORPUS MAX_LEN               ends the check on a fault
# $work is a scratch folder, removed at the end.
build="$(cd "$1" && pwd)"
src="${MOF_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)}"
seconds="${MOF_FUZZ_SECONDS:-$2}"
out="$build/fuzz"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check_name=$(basename "$0" .sh)

fuzz_compile() {
  local name=$1
  shift
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src" \
    "$src/tests/fuzz/$name.cpp" "$@" -o "$out/$name"
}

fuzz_run() {
  local name=$1 corpus=$2 max_len=$3 runs
  if ! (cd "$work" && "$out/$name" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=1024 \
    -print_final_stats=1 "$corpus" >"$work/$name.log" 2>&1); then
    echo "$check_name: $name found a fault:"
    grep -A30 -m1 -E 'ERROR|runtime error|deadly signal' "$work/$name.log" || tail -40 "$work/$name.log"
    exit 1
  fi
  runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$')
  echo "$check_name: $name ok, $runs inputs in $seconds s"
}
