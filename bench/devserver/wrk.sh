#!/usr/bin/env bash
# Throughput of devserver over keep-alive TLS on loopback, measured with wrk.
# The server runs on 2 cores (taskset), wrk on two others; runs are bounded and go to 127.0.0.1 only.
# Usage: bench/devserver/wrk.sh BUILD_DIR [SECONDS] [CONNECTIONS]
set -euo pipefail

build=${1:?usage: wrk.sh BUILD_DIR [SECONDS] [CONNECTIONS]}
seconds=${2:-10}
connections=${3:-16}
devserver="$build/devserver/devserver"
[ "$seconds" -le 60 ] || { echo "wrk.sh: at most 60 seconds per run" >&2; exit 2; }

data=$(mktemp -d)
out="$data/stdout"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

taskset -c 0,1 "$devserver" serve --data-dir "$data/state" --host 127.0.0.1 --port 0 >"$out" 2>"$data/stderr" &
pid=$!
for _ in $(seq 100); do grep -q '^listening ' "$out" 2>/dev/null && break; sleep 0.1; done
base=$(sed -n 's/^listening //p' "$out")
[ -n "$base" ] || { echo "wrk.sh: the server did not start" >&2; cat "$data/stderr" >&2; exit 1; }

# Register a player: the payload is encrypted with the server's public key, as the game does.
pub="$data/registration-pub.pem"
openssl pkey -in "$data/state/registration-key.pem" -pubout -out "$pub" 2>/dev/null
payload=$(printf '{"countryCode":"US","timezone":"+00:00"}' |
  openssl pkeyutl -encrypt -pubin -inkey "$pub" -pkeyopt rsa_padding_mode:pkcs1 | base64 -w0)
token=$(curl -s --cacert "$data/state/cert.pem" --data-urlencode "gid=1011" --data-urlencode "data=$payload" \
  "${base}wallet:register" | python3 -c 'import json,sys; print(json.load(sys.stdin)["data"]["token"])')

echo "== server:status (${seconds}s, $connections connections, server on 2 cores)"
taskset -c 2,3 wrk -t2 -c"$connections" -d"${seconds}s" "${base}server:status"
echo "== nfts:myHippos, authorised"
taskset -c 2,3 wrk -t2 -c"$connections" -d"${seconds}s" -H "authorization: $token" "${base}nfts:myHippos"
