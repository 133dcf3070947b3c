#!/usr/bin/env bash
# scripts/serve-web's server: the address printed only once the port is
# its own, a port in use one line and status 1, files served, folders not
# listed.
set -eu
source "$(dirname "$0")/lib/checks.sh"
serve="$MOF_SOURCE_DIR/scripts/lib/serve_site.py"
tmp=$(mktemp -d)
pids=()
trap 'kill_own TERM "${pids[@]}"; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/site/folder"
echo page >"$tmp/site/index.html"
echo inside >"$tmp/site/folder/file.txt"

python3 -u "$serve" "$tmp/site" 0 >"$tmp/out" 2>"$tmp/err" &
pids+=($!)
wait_for "the server's address" --while "${pids[-1]}" test -s "$tmp/out" || true
address=$(sed -n 's/^serve-web: \(http:[^ ]*\)$/\1/p' "$tmp/out")
[ -n "$address" ] || fail "no address printed: $(cat "$tmp/out" "$tmp/err")"
status_of() { curl -s -o /dev/null -w '%{http_code}' "$address$1"; }
# The address is printed after the bind: the first request is answered.
[ "$(curl -s "$address")" = page ] || fail "the page at $address: $(status_of '')"
[ "$(status_of folder/file.txt)" = 200 ] || fail "a file in a folder is not served"
for folder in folder/ folder; do
  code=$(status_of "$folder")
  [ "$code" = 404 ] || [ "$code" = 301 ] && [ "$(curl -sL -o /dev/null -w '%{http_code}' "$address$folder")" = 404 ] ||
    fail "the folder '$folder' is listed (status $code)"
done

# The same port again: one line, status 1, no address, no traceback.
port=${address##*:}
port=${port%/}
status=0
python3 "$serve" "$tmp/site" "$port" >"$tmp/out2" 2>"$tmp/err2" || status=$?
[ "$status" -eq 1 ] && [ ! -s "$tmp/out2" ] && [ "$(wc -l <"$tmp/err2")" -eq 1 ] &&
  grep -q "port $port" "$tmp/err2" || fail "a taken port: status $status, said: $(cat "$tmp/out2" "$tmp/err2")"
echo "serve_site: ok"
