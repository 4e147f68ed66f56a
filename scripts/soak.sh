#!/usr/bin/env bash
# The soak runs under AddressSanitizer and UBSan.
#   scripts/soak.sh [attempts] [jobs]          10,000 autoplayed attempts spread over levels 1-150;
#                                              fails on a sanitizer report, a crashed or hung
#                                              worker, or a soft-lock.
#   scripts/soak.sh --game [restarts] [jobs]   the whole game from boot on, killed and restarted
#                                              at random points (scripts/soak_game.py); fails on
#                                              a sanitizer report, a crash, a hang, a broken
#                                              invariant or a soft-lock.
# SOAK_BUILD_DIR picks the build folder (default build-soak/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode=levels
if [[ "${1:-}" == "--game" ]]; then
  mode=game
  shift
fi
build="${SOAK_BUILD_DIR:-$root/build-soak}"
if [[ "$mode" == game ]]; then
  count="${1:-2000}"
  jobs="${2:-6}"
  target=linkhome-cli
else
  count="${1:-10000}"
  jobs="${2:-$(nproc)}"
  target=linkhome-sim
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKHOME_SANITIZE=ON -DLINKHOME_TESTS=OFF \
      -DLINKHOME_BENCH=OFF -DLINKHOME_SDL=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target "$target"
# A sanitizer report ends the process with an error; the sim then exits non-zero, and the game
# soak finds it in the process's stderr.
export ASAN_OPTIONS="abort_on_error=0:halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
if [[ "$mode" == game ]]; then
  out="$build/soak-game-report"
  rm -rf "$out"
  python3 "$root/scripts/soak_game.py" "$build/app/linkhome-cli" --restarts "$count" --jobs "$jobs" --out "$out"
  echo "game soak passed; figures in $out/summary.json"
  exit 0
fi
out="$build/soak-report"
"$build/tools/sim/linkhome-sim" --levels 1-150 --total "$count" --jobs "$jobs" --strict --out "$out"
echo "soak passed; report in $out"
