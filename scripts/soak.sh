#!/usr/bin/env bash
# The soak run: 10,000 autoplayed attempts spread over levels 1-150 under AddressSanitizer and
# UBSan. Fails on a sanitizer report, a crashed or hung worker, or a soft-lock.
#   scripts/soak.sh [attempts] [jobs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
attempts="${1:-10000}"
jobs="${2:-$(nproc)}"
build="$root/build-soak"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKHOME_SANITIZE=ON -DLINKHOME_TESTS=OFF \
      -DLINKHOME_BENCH=OFF -DLINKHOME_SDL=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target linkhome-sim
# A sanitizer report ends the worker with an error; the sim then exits non-zero.
export ASAN_OPTIONS="abort_on_error=0:halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
out="$build/soak-report"
"$build/tools/sim/linkhome-sim" --levels 1-150 --total "$attempts" --jobs "$jobs" --strict --out "$out"
echo "soak passed; report in $out"
