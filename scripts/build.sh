#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1 with extra CMake arguments after it).
# LV_BUILD_TARGET names one target to build instead of everything (run.sh builds only the game).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
dir=${1:-"$here/build"}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)
# Ninja for a new folder (it starts a program's files before the libraries under it are linked,
# which keeps every core busy); a folder made earlier keeps its generator.
generator=()
if [ ! -e "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$here" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
if [ -n "${LV_BUILD_TARGET:-}" ]; then
  cmake --build "$dir" -j"$jobs" --target "$LV_BUILD_TARGET"
else
  cmake --build "$dir" -j"$jobs"
fi
