#!/usr/bin/env bash
# The software rasteriser's work per frame of the benchmark scene, counted in instructions under
# callgrind: unlike frame times on a shared virtual machine, the count repeats to the last digit, so
# it tells a 2% change in pixel work from noise. Prints millions of instructions per frame of the
# two rasteriser threads (the main thread is left out: it also compiles the driver's shaders).
# With LEVEL (Level_1, Level_3 or Level_R), 30 frames of that runner level played instead, one second apart.
# Usage: bench/platform_sdl/raster_work.sh BUILD_DIR [LEVEL]
set -euo pipefail

build=${1:?usage: raster_work.sh BUILD_DIR [LEVEL]}
mode=(--child=game)
[ $# -ge 2 ] && mode=(--child=level "$2")
bench="$build/bench/platform_sdl/platform_sdl_bench"
frames=30  # what the game and level child modes run
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen valgrind --tool=callgrind --separate-threads=yes \
  --callgrind-out-file="$out/cg" "$bench" "${mode[@]}" >"$out/log" 2>&1 ||
  { cat "$out/log" >&2; exit 1; }

# Thread 1 is the main thread; the two busiest others are the rasteriser's.
for f in "$out"/cg-*; do
  [ "$f" = "$out/cg-01" ] && continue
  sed -n 's/^totals: //p' "$f"
done | sort -n | tail -2 | awk -v frames="$frames" '{ s += $1 } END { printf "%.1f M instructions per frame\n", s / frames / 1e6 }'
