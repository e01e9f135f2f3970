#!/usr/bin/env bash
# Configures and builds one configuration: release (default), debug or sanitize.
# Usage: scripts/build.sh [release|debug|sanitize] [-DNAME=VALUE...] [cmake --build args...]
# Cache settings right after the configuration (-DHR_WERROR=ON) apply to a new build folder and are
# applied again to an existing one.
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
settings=()
while [ $# -gt 0 ] && [[ "$1" == -D* ]]; do settings+=("$1"); shift; done
dir="$here/build/$config"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DHR_BUILD_BENCH="$bench" "${settings[@]}"
elif [ ${#settings[@]} -gt 0 ]; then
  cmake -S "$here" -B "$dir" "${settings[@]}"
fi
cmake --build "$dir" "$@"
