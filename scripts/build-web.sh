#!/usr/bin/env bash
# Builds the game as a web page with Debian's emscripten: build-web/lanternvale.html with its .js,
# .wasm and .data (the content and the font). Nothing is downloaded; run scripts/setup-web.sh once
# first. Usage: scripts/build-web.sh [build folder, default build-web]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-web}
JOBS=${JOBS:-4}

# Debian's emscripten runs its JavaScript tools with the system's node, whose modules (acorn) are
# Debian's too.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Emscripten's cache of its own system libraries: built once, kept with the build.
export EM_CACHE=${EM_CACHE:-$PWD/$BUILD_DIR/emcache}
mkdir -p "$EM_CACHE"
if [ ! -e "$EM_CACHE/sysroot" ] && [ -d /usr/share/emscripten/cache/sysroot ]; then
  cp -r /usr/share/emscripten/cache/. "$EM_CACHE/"
fi

GENERATOR=()
if command -v ninja >/dev/null; then GENERATOR=(-G Ninja); fi
emcmake cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD_DIR" --target lanternvale_web -j"$JOBS"
ls -l "$BUILD_DIR"/lanternvale.{html,js,wasm,data}
