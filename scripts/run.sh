#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and plays the game against a devserver of
# its own, whose data sits in the game's data folder (DATA/devserver), so a later run is the same
# player against the same server. The server starts on a free port and stops when the game ends.
# Arguments go to hipporun (for example --headless --script FILE). No server is started when they name
# one (--settings, --test-base-url, --production-base-url, or HIPPORUN_TEST_BASE_URL /
# HIPPORUN_PRODUCTION_BASE_URL in the environment), with --offline (hipporun then plays without any)
# and for --help.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" release --target hipporun devserver
game="$here/build/release/apps/hipporun/hipporun"
devserver="$here/build/release/devserver/devserver"

own_server=yes
data_dir="${HIPPORUN_DATA_DIR:-}"
[ -n "${HIPPORUN_TEST_BASE_URL:-}${HIPPORUN_PRODUCTION_BASE_URL:-}" ] && own_server=no
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --settings|--settings=*|--test-base-url|--test-base-url=*|--production-base-url|--production-base-url=*|\
    --offline|--help|-h) own_server=no ;;
    --data-dir) data_dir="${args[i + 1]:-}" ;;
    --data-dir=*) data_dir="${args[i]#--data-dir=}" ;;
  esac
done
if [ "$own_server" = no ]; then
  exec "$game" --content "$here/content" "$@"
fi

# The game's own default data folder (see README "Machine settings").
if [ -z "$data_dir" ]; then
  if [ -n "${XDG_DATA_HOME:-}" ]; then data_dir="$XDG_DATA_HOME/hipporun"; else data_dir="$HOME/.local/share/hipporun"; fi
fi
server_dir="$data_dir/devserver"
mkdir -p "$server_dir"
chmod 700 "$server_dir"
server_log="$server_dir/devserver.log"
: > "$server_log"

"$devserver" serve --data-dir "$server_dir" --port 0 --exit-with-parent >> "$server_log" 2>&1 &
server_pid=$!
stop_server() {
  kill "$server_pid" 2> /dev/null || true
  wait "$server_pid" 2> /dev/null || true
}
trap stop_server EXIT

for _ in $(seq 300); do
  grep -q '^listening ' "$server_log" && break
  if ! kill -0 "$server_pid" 2> /dev/null; then
    echo "run.sh: devserver did not start:" >&2
    cat "$server_log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q '^listening ' "$server_log"; then
  echo "run.sh: devserver did not say it was listening within 30 s (see $server_log)" >&2
  exit 1
fi
echo "run.sh: $(grep -m1 '^listening ' "$server_log") (devserver data in $server_dir)" >&2

status=0
"$game" --content "$here/content" --settings "$server_dir/client-settings.json" "$@" || status=$?
exit "$status"
