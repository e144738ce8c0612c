#!/usr/bin/env bash
# Builds and starts the game. With a display it opens the window; without one it plays the
# built-in demo headless and prints its log. Extra arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Only the game: the tests and benchmarks are for scripts/test.sh.
LV_BUILD_TARGET=lanternvale "$here/scripts/build.sh" "$here/build"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$here/build/lanternvale" "$@"
fi
echo "No display: playing the built-in demo headless."
# A fresh data folder each time, so the demo always starts as a new player (no save to continue).
data=$(mktemp -d "${TMPDIR:-/tmp}/lanternvale-demo.XXXXXX")
trap 'rm -rf "$data"' EXIT
"$here/build/lanternvale" --headless --input "$here/content/demo/demo.input" --seconds 27 \
  --data-dir "$data" --log - "$@"
