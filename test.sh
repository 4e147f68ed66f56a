#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan, warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DLINKHOME_SANITIZE=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DLINKHOME_BENCH=ON >/dev/null
cmake --build build-test -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-test --output-on-failure -j"$jobs"
# ctest runs each case in a process of its own; run each binary whole too, so a test that leans
# on what another left behind fails here.
for binary in build-test/tests/game/game_tests build-test/tests/engine_tests; do
  "$binary" --gtest_brief=1
done
