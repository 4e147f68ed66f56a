#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game,
# e.g. ./play.sh --screenshot shot.png
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DLINKHOME_TESTS=OFF -DLINKHOME_BENCH=OFF >/dev/null
cmake --build build-play -j"$jobs"
game=build-play/app/linkhome
[ -x "$game" ] || game=build-play/app/eng-demo
exec "$game" "$@"
