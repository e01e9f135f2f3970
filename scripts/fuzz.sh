#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them.
# Usage: scripts/fuzz.sh [TARGET|all] [SECONDS]
#   TARGET   one target (fuzz/TARGET.cpp), or all of them (the default)
#   SECONDS  time per target (60)
# Environment: HR_FUZZ_PARALLEL targets at a time (1), HR_FUZZ_BUILD=0 skips the build, HR_FUZZ_DIR
# the build folder (build/fuzz),
# HR_FUZZ_BUILD_ARGS extra arguments for cmake --build (such as -j 2), HR_FUZZ_ARGS extra libFuzzer flags.
# Each run reads the seeds fuzz/corpus/TARGET/ and keeps what it finds new in BUILD/corpus/TARGET/.
# A finding (crash, sanitizer report, hang, memory blow-up) lands in BUILD/findings/TARGET/,
# its report is printed, and the script exits 1. Exit 2 on a usage or build error.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-all}"
seconds="${2:-60}"
parallel="${HR_FUZZ_PARALLEL:-1}"
dir="${HR_FUZZ_DIR:-$here/build/fuzz}"

if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "fuzz: SECONDS must be a whole number >= 1" >&2; exit 2
fi
if ! [[ "$parallel" =~ ^[0-9]+$ ]] || [ "$parallel" -lt 1 ]; then
  echo "fuzz: HR_FUZZ_PARALLEL must be a whole number >= 1" >&2; exit 2
fi
if [ "$target" != all ] && [ ! -f "$here/fuzz/$target.cpp" ]; then
  echo "fuzz: no target $target (fuzz/$target.cpp)" >&2; exit 2
fi

if [ "${HR_FUZZ_BUILD:-1}" != 0 ]; then
  if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DHR_FUZZ=ON \
      -DHR_BUILD_BENCH=OFF >/dev/null || exit 2
  fi
  build_target=hr_fuzz_all
  [ "$target" = all ] || build_target="$target"
  # shellcheck disable=SC2086
  cmake --build "$dir" --target "$build_target" ${HR_FUZZ_BUILD_ARGS:-} || exit 2
fi

if [ "$target" = all ]; then
  mapfile -t targets < <(grep -v '^$' "$dir/fuzz/targets.txt")
else
  targets=("$target")
fi

# Runs one target; prints its last figures, or the finding's report.
run_one() {
  local name="$1" bin="$dir/fuzz/$1"
  local seeds="$here/fuzz/corpus/$name" found="$dir/corpus/$name" findings="$dir/findings/$name/"
  local log="$dir/logs/$name.log"
  mkdir -p "$seeds" "$found" "$findings" "$dir/logs"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -close_fd_mask=2 -artifact_prefix="$findings")
  [ -f "$here/fuzz/$name.dict" ] && args+=(-dict="$here/fuzz/$name.dict")
  # shellcheck disable=SC2206
  args+=(${HR_FUZZ_ARGS:-})
  if "$bin" "${args[@]}" "$found" "$seeds" >"$log" 2>&1; then
    local done_line rate
    done_line="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)"
    rate="$(grep -E '^stat::average_exec_per_sec' "$log" | awk '{print $2}' || true)"
    echo "fuzz: $name passed ${seconds} s: ${done_line:-no summary} (exec/s average ${rate:-?})"
    return 0
  fi
  echo "fuzz: $name FOUND a fault (log $log, inputs in $findings)"
  grep -E 'ERROR|SUMMARY|deadly|Test unit written|^    #[0-9]' "$log" | head -n 40 || true
  # The report once more with the target's own messages, which the run itself silenced.
  local input
  input="$(ls -t "$findings" 2>/dev/null | head -n 1 || true)"
  [ -n "$input" ] && "$bin" "$findings$input" 2>&1 | grep -v '^\[' | tail -n 40 || true
  return 1
}

status=0
pids=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  if [ "${#pids[@]}" -ge "$parallel" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit "$status"
