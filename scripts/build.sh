#!/usr/bin/env bash
# Configures and builds one configuration: release (default), debug or sanitize.
# Usage: scripts/build.sh [release|debug|sanitize] [cmake --build args...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
config="${1:-release}"; shift || true
bench=ON
case "$config" in
  release)  type=Release ;;
  debug)    type=Debug ;;
  sanitize) type=Sanitize; bench=OFF ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
dir="$here/build/$config"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DHR_BUILD_BENCH="$bench"
fi
cmake --build "$dir" "$@"
