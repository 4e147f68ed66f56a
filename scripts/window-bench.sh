#!/usr/bin/env bash
# The game's window measured under Xvfb (no GPU needed): time to the first presented frame,
# redraws a second and CPU on the static home, on an idle level and on a level being played, and
# the peak resident memory after five levels played in one window. Prints min / median / max of
# RUNS runs. Needs a release build with SDL:
#   cmake -S . -B build-sim -DCMAKE_BUILD_TYPE=Release -DLINKHOME_BENCH=ON && cmake --build build-sim -j4
#   scripts/window-bench.sh [BUILD_DIR=build-sim] [RUNS=3]
# Extra options for the game (e.g. --renderer opengl) go in LINKHOME_ARGS.
set -euo pipefail

BUILD=${1:-build-sim}
RUNS=${2:-3}
APP=$BUILD/app/linkhome
[ -x "$APP" ] || { echo "no $APP: build the game first (see the top of this script)" >&2; exit 1; }

if ! command -v Xvfb > /dev/null; then
    echo "installing xvfb" >&2
    if [ "$(id -u)" = 0 ]; then apt-get install -y xvfb > /dev/null; else sudo apt-get install -y xvfb > /dev/null; fi
fi

WORK=$(mktemp -d)
DISPLAY_NUM=$((90 + RANDOM % 100))
Xvfb ":$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
XVFB=$!
cleanup() { kill "$XVFB" 2> /dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT
sleep 1
export DISPLAY=":$DISPLAY_NUM" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# run NAME SECONDS ARGS...: one fresh game, its frame log in $WORK/NAME.log
run() {
    local name=$1 seconds=$2
    shift 2
    rm -rf "$WORK/data"
    "$APP" --data-dir "$WORK/data" --seconds "$seconds" --frame-log "$WORK/$name.log" ${LINKHOME_ARGS:-} "$@" \
        > "$WORK/$name.out" 2>&1
}

# field LOG T KEY: the value of KEY on the first line of the log at or after T seconds
field() { awk -v t="$2" -v k="$3" -F'[ =]' '$1=="t" && $2>=t { for (i=1;i<NF;i++) if ($i==k) { print $(i+1); exit } }' "$1"; }

# rates LOG FROM TO: "redraws/s cpu% ms-per-redraw" between two moments of a run
rates() {
    local p0 p1 c0 c1 t0 t1
    t0=$(field "$1" "$2" t); t1=$(field "$1" "$3" t)
    p0=$(field "$1" "$2" presented); p1=$(field "$1" "$3" presented)
    c0=$(field "$1" "$2" cpu_s); c1=$(field "$1" "$3" cpu_s)
    awk -v p="$((p1 - p0))" -v c="$c1" -v c0="$c0" -v dt="$(awk -v a="$t0" -v b="$t1" 'BEGIN{print b-a}')" \
        'BEGIN { printf "%.1f %.1f %.2f\n", p/dt, 100*(c-c0)/dt, (p > 0 ? 1000*(c-c0)/p : 0) }'
}

stats() { sort -g | awk '{ v[NR]=$1 } END { printf "%s / %s / %s", v[1], v[int((NR+1)/2)], v[NR] }'; }

: > "$WORK/first"; : > "$WORK/home"; : > "$WORK/idle"; : > "$WORK/play"; : > "$WORK/rss"
for i in $(seq "$RUNS"); do
    start=$(date +%s%N)
    run first 2
    awk -v s="$start" -F= '/^first_present_unix_ns/ { printf "%.1f\n", ($2-s)/1e6 }' "$WORK/first.log" >> "$WORK/first"
    # The home settles after its loading screen, the opening ad and its entrance (11-18 s on a
    # busy machine); then 8 s are measured.
    run home 25 --stay-home
    rates "$WORK/home.log" 16 24 >> "$WORK/home"
    run idle 29 --level 12
    rates "$WORK/idle.log" 20 28 >> "$WORK/idle"
    run play 34 --tour 12 --tour-seconds 60
    rates "$WORK/play.log" 20 32 >> "$WORK/play"
    rm -rf "$WORK/data"
    /usr/bin/time -f "%M" -o "$WORK/rss.one" "$APP" --data-dir "$WORK/data" --tour 2,3,4,6,7 --tour-seconds 20 \
        ${LINKHOME_ARGS:-} > /dev/null 2>&1 || true
    awk '{ printf "%.1f\n", $1/1024 }' "$WORK/rss.one" >> "$WORK/rss"
done

col() { awk -v c="$2" '{ print $c }' "$WORK/$1" | stats; }
echo "window benchmark, $RUNS runs (min / median / max)"
echo "exec -> first presented frame (ms):        $(stats < "$WORK/first")"
echo "static home: redraws/s                     $(col home 1)"
echo "static home: CPU % of a core               $(col home 2)"
echo "idle level 12: redraws/s                   $(col idle 1)"
echo "idle level 12: CPU % of a core             $(col idle 2)"
echo "level 12 played: redraws/s                 $(col play 1)"
echo "level 12 played: CPU % of a core           $(col play 2)"
echo "level 12 played: CPU ms per redraw         $(col play 3)"
echo "peak RSS after levels 2,3,4,6,7 (MB):      $(stats < "$WORK/rss")"
