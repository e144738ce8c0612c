#!/usr/bin/env bash
# Builds and starts the game. With a display it opens the window (add --autoplay to watch the
# built-in player); without one the built-in player plays the whole game headless and prints
# what it does. Extra arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Only the game: the tests and benchmarks are for scripts/test.sh.
LV_BUILD_TARGET=lanternvale "$here/scripts/build.sh" "$here/build"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$here/build/lanternvale" "$@"
fi
echo "No display: the built-in player plays the whole game headless."
# It plays in a fresh data folder of its own, so it always starts as a new player.
exec "$here/build/lanternvale" --headless --autoplay "$@"
