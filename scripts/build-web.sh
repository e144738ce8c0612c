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
# Emscripten's cache of its own system libraries: Debian's, unless this user cannot write to it
# (emscripten adds to it when a link needs a library it has not built yet); then a copy in the build.
SYSTEM_CACHE=/usr/share/emscripten/cache
if [ -z "${EM_CACHE:-}" ] && [ -d "$SYSTEM_CACHE" ] && [ ! -w "$SYSTEM_CACHE" ]; then
  mkdir -p "$BUILD_DIR"
  export EM_CACHE=$(cd "$BUILD_DIR" && pwd)/emcache
  if [ ! -e "$EM_CACHE/sysroot" ]; then
    mkdir -p "$EM_CACHE"
    cp -r "$SYSTEM_CACHE/." "$EM_CACHE/"
  fi
fi

GENERATOR=()
if command -v ninja >/dev/null; then GENERATOR=(-G Ninja); fi
emcmake cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD_DIR" --target lanternvale_web -j"$JOBS"
ls -l "$BUILD_DIR"/lanternvale.{html,js,wasm,data}
