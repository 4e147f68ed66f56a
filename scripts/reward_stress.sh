#!/usr/bin/env bash
# Rewarded-ad stress: 150 ads in a row, the network's worker answering each report after a random
# delay so reports cross the next requests, with every core busy meanwhile.
#   scripts/reward_stress.sh [BUILD_DIR] [ADS]    (default build-tsan: ThreadSanitizer watches too)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tsan}
export LINKHOME_REWARD_STRESS_ADS=${2:-150}
load=()
for _ in $(seq "$(nproc 2>/dev/null || echo 2)"); do
  nice -n 19 sh -c 'while :; do :; done' &
  load+=($!)
done
trap 'kill "${load[@]}" 2>/dev/null || true' EXIT
TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1} "$build/tests/game/game_tests" --gtest_also_run_disabled_tests \
  --gtest_filter='AdsRewardMatchTest.DISABLED_Stress*' | grep -E "rewarded-ad stress|PASSED|FAILED"
