#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) and runs each on its corpus.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# Environment: FUZZ_BUILD (build folder, default build-fuzz), FUZZ_CORPUS (corpus folder, default
# $FUZZ_BUILD/corpus), FUZZ_LOGS (logs and crash files, default $FUZZ_BUILD/logs), FUZZ_JOBS
# (parallel build jobs), FUZZ_NICE (nice level for the runs, default 0), FUZZ_BACKGROUND=1 (start
# every target at once and return; each writes $FUZZ_LOGS/<target>.log).
# The corpus is seeded from the shipped files in data/ and fuzz/seeds/ and kept between runs; a
# crash leaves crash-* in the logs folder and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-20}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
corpus=${FUZZ_CORPUS:-$build/corpus}
logs=${FUZZ_LOGS:-$build/logs}
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
all=(level profile connect_board prefs ads_settings sdk_settings date wav driver driver_level)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

# clang and its libFuzzer runtime, installed as scripts/deps.sh installs the rest.
fuzzer_runtime() { [ -f "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ]; }
if ! command -v clang++ >/dev/null || ! fuzzer_runtime; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang
  major=$(clang++ -dumpversion | cut -d. -f1)
  fuzzer_runtime || "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "libclang-rt-$major-dev"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKHOME_FUZZ=ON \
    -DLINKHOME_SANITIZE=ON -DLINKHOME_SDL=OFF -DLINKHOME_TESTS=OFF -DLINKHOME_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null
build=$(cd "$build" && pwd)
mkdir -p "$corpus" "$logs"
corpus=$(cd "$corpus" && pwd)
logs=$(cd "$logs" && pwd)

seed() {  # target -> files that start its corpus
  case "$1" in
    level) ls data/Levels/*.json ;;
    connect_board) ls data/draw/*.json ;;
    ads_settings) ls data/Pelk/*.json fuzz/seeds/sdk_settings/* ;;
    wav) find "$build/generated" -name '*.wav' 2>/dev/null | head -20 ;;
    driver_level) ;;  # written below: a selector byte, then the file
    *) ls fuzz/seeds/"$1"/* 2>/dev/null || true ;;
  esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for t in "${targets[@]}"; do
  dir="$corpus/$t"
  if [ ! -d "$dir" ]; then
    mkdir -p "$dir"
    for f in $(seed "$t"); do cp "$f" "$dir/"; done
    if [ "$t" = driver_level ]; then
      for f in data/Levels/level2.json data/Levels/level7.json; do { printf '\0'; cat "$f"; } > "$dir/$(basename "$f")"; done
      for f in data/draw/Level5.json data/draw/Level1.json; do { printf '\1'; cat "$f"; } > "$dir/board-$(basename "$f")"; done
    fi
  fi
  run=(nice -n "${FUZZ_NICE:-0}" "$build/fuzz/fuzz_$t" "$dir" -dict="$root/fuzz/linkhome.dict"
       -max_total_time="$seconds" -max_len=65536 -timeout=60 -rss_limit_mb=4096
       -artifact_prefix="$logs/$t-" -print_final_stats=1)
  if [ "${FUZZ_BACKGROUND:-0}" = 1 ]; then
    "${run[@]}" >"$logs/$t.log" 2>&1 &
    pids+=($!)
    echo "$t: pid $! -> $logs/$t.log"
  else
    if ! "${run[@]}" >"$logs/$t.log" 2>&1; then
      echo "$t: FAILED, see $logs/$t.log"; tail -30 "$logs/$t.log"; exit 1
    fi
    echo "$t: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/$t.log" | awk '{print $2}') runs, no crash"
  fi
done
