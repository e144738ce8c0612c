#!/usr/bin/env bash
# Builds the fuzzers (clang, build-fuzz/) and runs each over its seeds from content/ and the kept
# crash cases in fuzz/regressions/<target>/, then for SECONDS more (default 5).
#   scripts/fuzz.sh 3600              # an hour each
#   scripts/fuzz.sh 0 fuzz_scene      # one target over its seeds only
# A crash leaves crash-* in build-fuzz/findings/<target>/: copy it into fuzz/regressions/<target>/
# once mended, so every later run replays it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
shift || true
dir="$here/build-fuzz"
"$here/scripts/setup.sh" --fuzz

c="$here/content"
declare -A seeds=(
  [fuzz_csv]="$c/text"
  [fuzz_save_record]="$here/fuzz/seeds/save_record"
  [fuzz_preference_text]="$here/fuzz/seeds/preference_text"
  [fuzz_scene]="$c/scenes $c/templates"
  [fuzz_input_script]="$c/demo"
  [fuzz_sound_description]="$c/sounds"
  [fuzz_animation_clip]="$c/animations/clips"
  [fuzz_picture_description]="$c/pictures"
)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_csv fuzz_save_record fuzz_preference_text fuzz_scene fuzz_input_script
  fuzz_sound_description fuzz_animation_clip fuzz_picture_description)
# Only the fuzzers asked for, each folder compiled as one file or a few (a unity build).
cmake -S "$here" -B "$dir" -G Ninja -DLANTERNVALE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$dir" -j"$(nproc 2>/dev/null || echo 2)" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1
for t in "${targets[@]}"; do
  work="$dir/findings/$t"
  mkdir -p "$work/corpus" "$here/fuzz/regressions/$t"
  echo "--- $t"
  # shellcheck disable=SC2086
  "$dir/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$work/" -print_final_stats=1 \
    "$work/corpus" "$here/fuzz/regressions/$t" ${seeds[$t]} 2>"$work/log.txt" ||
    { tail -40 "$work/log.txt"; exit 1; }
  grep -E "stat::number_of_executed_units|cov:" "$work/log.txt" | tail -2
done
