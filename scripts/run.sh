#!/usr/bin/env bash
# Builds and starts the game. With a display it opens the window; without one it plays the
# built-in demo headless and prints its log. Extra arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" "$here/build"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$here/build/lanternvale" "$@"
fi
echo "No display: playing the built-in demo headless."
exec "$here/build/lanternvale" --headless --input "$here/content/demo/demo.input" --seconds 20 \
  --data-dir "${TMPDIR:-/tmp}/lanternvale-demo" --log - "$@"
