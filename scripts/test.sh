#!/usr/bin/env bash
# Set up, build and run every test: the normal build, then the suites again under
# AddressSanitizer + UndefinedBehaviorSanitizer, then each fuzz target for a short fixed time
# from its seed corpus (a crash fails the run).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"
# Line tables only: the two trees take about 3 GB instead of 8.
CMAKE_EXTRA="-DDT_LINE_TABLES=ON ${CMAKE_EXTRA:-}" scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "$JOBS"
if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  # The sanitizer build reuses the generated content and skips the benchmarks.
  BUILD_TYPE=Debug CMAKE_EXTRA="-DDT_LINE_TABLES=ON -DDT_SANITIZE=ON -DDT_BENCH=OFF -DDT_GENERATED_DIR=$PWD/build/generated" \
    scripts/setup.sh build-asan
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$JOBS"
fi
if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  JOBS="$JOBS" scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
# The web page's browser test, once the page has been built here (scripts/web.sh): building
# it takes minutes, so a fresh machine (CI) skips it.
if [ -f build-web/site/doubletake.wasm ]; then
  JOBS="$JOBS" scripts/web.sh --test
fi
