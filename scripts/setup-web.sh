#!/usr/bin/env bash
# Installs what the web build needs (Debian packages only) and fetches the Debian source of the
# libraries emscripten does not provide, into third_party/web-src/ (not committed).
# Run as root, or with sudo available. Usage: scripts/setup-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Source packages come from the same archive the binary packages come from: copy each "deb"
# entry as a "deb-src" one.
SRC_LIST=/etc/apt/sources.list.d/lanternvale-web-src.sources
if ! apt-cache showsrc bullet 2>/dev/null | grep -q '^Package: bullet'; then
  tmp=$(mktemp)
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: *deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$tmp"
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >"$tmp"
    SRC_LIST=/etc/apt/sources.list.d/lanternvale-web-src.list
  fi
  $SUDO install -m 644 "$tmp" "$SRC_LIST"
  rm -f "$tmp"
  $SUDO apt-get update
fi

$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  emscripten chromium cmake ninja-build dpkg-dev libstb-dev libglm-dev nlohmann-json3-dev \
  libtinygltf-dev fonts-nanum nodejs python3

mkdir -p third_party/web-src
cd third_party/web-src
if ! ls -d bullet-*/ >/dev/null 2>&1; then
  apt-get source --download-only bullet
  dpkg-source --no-check -x bullet_*.dsc
fi
echo "web setup done: sources in third_party/web-src"
