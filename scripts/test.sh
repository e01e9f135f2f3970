#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and runs every test.
# Usage: scripts/test.sh [release|debug|sanitize]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
config="${1:-release}"
bash "$here/scripts/setup.sh"
# Warnings in our own code fail CI's build.
bash "$here/scripts/build.sh" "$config" -DHR_WERROR=ON
jobs="$(nproc)"
# Mesa and libdbus keep allocations past exit that LeakSanitizer would report; none are ours.
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$here/build/$config"
ctest --output-on-failure -j "$jobs" --timeout 600
