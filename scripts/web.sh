#!/usr/bin/env bash
# Builds the game for the browser and serves it on 127.0.0.1 (docs/web.md).
#   scripts/web.sh              build, then serve (the port is printed; Ctrl-C stops)
#   scripts/web.sh --build-only build into build-web/site and stop
#   scripts/web.sh --test       build, then run the headless Chromium test (web/test/)
#   scripts/web.sh --deps-only  only the dependency libraries
# SDL2, SDL2_ttf, SDL2_image and freetype come from Debian's source packages, built once with
# emcmake into build-web/deps; the art and sounds are generated on the host and packed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LINKHOME_WEB_BUILD:-$root/build-web}"
jobs="${WEB_JOBS:-$(($(nproc 2>/dev/null || echo 2) < 6 ? $(nproc 2>/dev/null || echo 2) : 6))}"
mode="${1:-serve}"
deps="$build/deps"
prefix="$deps/prefix"
export NODE_PATH=/usr/share/nodejs  # the -O2 optimiser loads acorn from here

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_packages() {
  local packages=(emscripten chromium nodejs npm dpkg-dev python3 cmake build-essential pkg-config
    libcairo2-dev fonts-dejavu-core nlohmann-json3-dev libfmt-dev) missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # A node from another repository may already provide npm.
  if command -v npm >/dev/null; then
    local kept=(); for p in "${missing[@]}"; do [[ "$p" == npm || "$p" == nodejs ]] || kept+=("$p"); done
    missing=("${kept[@]+"${kept[@]}"}")
  fi
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Source entries for the Debian repositories already configured, then the four source packages.
fetch_sources() {
  [ -f "$deps/src/.fetched" ] && return 0
  local list=/etc/apt/sources.list.d/linkhome-src.sources
  if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | as_root tee "$list" >/dev/null
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        as_root tee /etc/apt/sources.list.d/linkhome-src.list >/dev/null
    fi
  fi
  as_root apt-get update -qq
  rm -rf "$deps/src" && mkdir -p "$deps/src"
  echo "Fetching the source packages of SDL2, SDL2_ttf, SDL2_image and freetype"
  (cd "$deps/src" && apt-get source libsdl2 libsdl2-ttf libsdl2-image freetype >"$deps/src/fetch.log" 2>&1) ||
    { tail -20 "$deps/src/fetch.log"; exit 1; }
  for d in libsdl2-2 libsdl2-ttf-2 libsdl2-image-2 freetype-2; do
    compgen -G "$deps/src/$d*/CMakeLists.txt" >/dev/null || { echo "apt-get source did not unpack $d*" >&2; exit 1; }
  done
  touch "$deps/src/.fetched"
}

# One static library each, installed into build-web/deps/prefix.
build_dep() {
  local name=$1; shift
  local src; src=$(compgen -G "$deps/src/$name*/CMakeLists.txt" | head -1); src=$(dirname "$src")
  echo "Building $name for the web"
  emcmake cmake -S "$src" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" \
    >"$deps/build/$name.log" 2>&1 || { tail -30 "$deps/build/$name.log"; exit 1; }
  cmake --build "$deps/build/$name" -j"$jobs" >>"$deps/build/$name.log" 2>&1 || { tail -30 "$deps/build/$name.log"; exit 1; }
  cmake --install "$deps/build/$name" >>"$deps/build/$name.log" 2>&1
}

build_deps() {
  [ -f "$prefix/.built" ] && return 0
  fetch_sources
  rm -rf "$prefix" "$deps/build" && mkdir -p "$deps/build"
  build_dep libsdl2-2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  build_dep freetype-2 -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_dep libsdl2-ttf-2 -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  build_dep libsdl2-image-2 -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=OFF
  touch "$prefix/.built"
}

install_packages
mkdir -p "$build"
start=$SECONDS
build_deps
echo "deps ready ($((SECONDS - start)) s)"
[ "$mode" = --deps-only ] && exit 0

# The art and sounds are drawn by host tools; the web build packs their output.
build_assets() {
  echo "Generating art and sounds on the host"
  cmake -S "$root/art" -B "$build/host-art" -DCMAKE_BUILD_TYPE=Release -DLINKHOME_GEN_DIR="$build/generated" >/dev/null
  cmake --build "$build/host-art" -j"$jobs" --target game_assets >/dev/null
}

build_game() {
  echo "Building the game for the web"
  emcmake cmake -S "$root" -B "$build/game" -DCMAKE_BUILD_TYPE=Release -DLINKHOME_WEB_DEPS="$prefix" \
    -DLINKHOME_WEB_ASSETS="$build/generated" >"$build/game-configure.log" 2>&1 ||
    { tail -30 "$build/game-configure.log"; exit 1; }
  cmake --build "$build/game" -j"$jobs" --target linkhome-web web_compat_test
  local site="$build/site"
  mkdir -p "$site"
  cp "$build/game/app/linkhome.js" "$build/game/app/linkhome.wasm" "$build/game/app/linkhome.data" \
    "$root/web/index.html" "$root/web/page.js" "$root/web/page.css" "$site/"
  echo "site: $site ($(du -sh "$site" | cut -f1); wasm $(du -h "$site/linkhome.wasm" | cut -f1))"
}

build_assets
build_game
echo "built in $((SECONDS - start)) s"
case "$mode" in
  --build-only) ;;
  --test)
    node --no-experimental-fetch "$build/game/app/web_compat_test.js"
    "$root/web/test/run.sh" "$build/site" ;;
  *) exec node "$root/web/serve.mjs" "$build/site" "${WEB_PORT:-0}" ;;
esac
