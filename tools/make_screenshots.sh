#!/usr/bin/env bash
# Takes the README's pictures of every scene in English and Korean from the real game, in a window
# under Xvfb, and writes them small (640x360) to docs/screenshots/<Scene>_<language>.png.
#
#   tools/make_screenshots.sh [path/to/lanternvale]      (default: build/lanternvale)
#
# Each run starts from a fresh data folder, so the device language picks the game's language.
# The moments are chosen after each scene's fade-in.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/lanternvale}"
out="$root/docs/screenshots"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The tutorial's three pages (the first shows 5 s in), turned one after the other, so the field
# with its first cube and platform shows.
cat >"$work/meadow.input" <<'EOF'
{"t": 6.0, "press": {"operation": "TutorialButton1"}}
{"t": 6.7, "press": {"operation": "TutorialButton2"}}
{"t": 7.4, "press": {"operation": "TutorialButton3"}}
EOF
: >"$work/none.input"

# name, scene index, moment in seconds, input script, and the least brightness (0-255) of the
# scene fully faded in: about 85 % of what it measures then. A window under Xvfb on a busy machine
# draws fewer frames than it should and the fades step by frame, so a picture still dimmer than
# that is taken again, later.
shots=(
  "Title 1 6 none 50"
  "Opening 2 10 none 44"
  "TutorialMeadow 3 9.5 meadow 125"
  "RainbowValley 4 10 none 100"
  "MusicGarden 5 10 none 80"
  "Interlude 6 10 none 88"
  "FinalScene 7 10 none 64"
  "Ending 8 10 none 64"
)

take() { # file scene at input language
  local data
  data="$(mktemp -d "$work/data-XXXXXX")"
  SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --scene "$2" --screen 640x360 --data-dir "$data" --system-language "$5" \
    --input "$work/$4.input" --screenshot "$1" --at "$3" >"$work/log.txt" 2>&1 || {
    cat "$work/log.txt" >&2
    echo "the game failed while taking $1" >&2
    exit 1
  }
  [ -s "$1" ] || { echo "no picture was written to $1" >&2; exit 1; }
}

for language in English Korean; do
  for shot in "${shots[@]}"; do
    read -r name scene at input least <<<"$shot"
    file="$out/${name}_${language}.png"
    for try in 1 2 3; do
      take "$file" "$scene" "$at" "$input" "$language"
      level="$(python3 "$root/tools/picture_brightness.py" "$file")"
      [ "$level" -ge "$least" ] && break
      [ "$try" -lt 3 ] || { echo "$file stays too dark (brightness $level, at least $least)" >&2; exit 1; }
      echo "$file: brightness $level, still fading; again 3 s later" >&2
      at="$(python3 -c "print($at + 3)")"
    done
    echo "$file (at $at s, brightness $level)"
  done
done
