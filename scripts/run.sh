#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game.
# Extra arguments go to hipporun (for example --headless --script FILE).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" release --target hipporun
exec "$here/build/release/apps/hipporun/hipporun" --content "$here/content" "$@"
