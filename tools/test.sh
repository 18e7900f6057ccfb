#!/usr/bin/env bash
# Builds the game and runs every test: the normal build, then the
# AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
"$repo/tools/deps.sh" test
jobs=$(nproc)
for config in normal sanitize; do
  dir="$repo/build"
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  if [ "$config" = sanitize ]; then
    dir="$repo/build-sanitize"
    flags+=(-DVHARNE_SANITIZE=ON)
  fi
  echo "== $config build"
  cmake -S "$repo" -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== $config tests"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
done
