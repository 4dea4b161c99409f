#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour checks on) and runs
# each for a fixed time from its seed corpus in fuzz/corpus. A crash, leak, hang or runaway
# allocation fails the run, prints the fuzzer's report and leaves the input in the fuzz build
# folder (build-fuzz/fuzz-TARGET/crash-*).
# Usage: scripts/fuzz.sh [SECONDS per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-${FUZZ_SECONDS:-30}}"
JOBS="${JOBS:-$(nproc)}"
BUILD_DIR=build-fuzz
# The targets make their own content; the generated folder is only named, never drawn.
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=None -DCMAKE_C_FLAGS="-O1" \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DDT_FUZZ=ON -DDT_BENCH=OFF \
  -DDT_GENERATED_DIR="$PWD/build/generated" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target fuzz_scene_file fuzz_picture_read
failed=0
for target in scene_file picture_read; do
  work="$BUILD_DIR/fuzz-$target"
  rm -rf "$work" && mkdir -p "$work/corpus" "$work/tmp"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  echo "fuzzing $target for ${SECONDS_EACH}s"
  # The targets keep their scratch folder for the whole run and cannot remove it when the
  # fuzzer ends the process, so it goes in the work folder, not the system's temp folder.
  if (cd "$work" && TMPDIR="$PWD/tmp" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "../fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 corpus >fuzz.log 2>&1); then
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)" "$work/fuzz.log" || true
  else
    cat "$work/fuzz.log"
    echo "fuzzing $target FAILED: the input is in $work" >&2
    failed=1
  fi
done
exit "$failed"
