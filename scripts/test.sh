#!/usr/bin/env bash
# Builds everything and runs every test (ctest). Pass a build folder and CMake arguments to
# test another configuration, e.g. scripts/test.sh build-asan -DLANTERNVALE_SANITIZE=ON
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$here/build"}
shift || true
"$here/scripts/build.sh" "$dir" "$@"
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$dir" --output-on-failure -j"$jobs"
"$dir/lanternvale" --validate --content "$here/content"
