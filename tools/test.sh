#!/usr/bin/env bash
# Builds the game and runs every test: the normal build, then the
# AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
"$repo/tools/deps.sh" test
# CMAKE_BUILD_PARALLEL_LEVEL, when set, caps the parallel jobs.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
for config in normal sanitize; do
  dir="$repo/build"
  # The play command shares build/ and configures it without tests.
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVHARNE_TESTS=ON)
  what="the game and its tests"
  if [ "$config" = sanitize ]; then
    dir="$repo/build-sanitize"
    flags+=(-DVHARNE_SANITIZE=ON)
    what="the sanitizer build of the game and its tests"
  else
    flags+=(-DVHARNE_SANITIZE=OFF)
  fi
  "$repo/tools/build.sh" "$dir" "$what" "${flags[@]}"
  echo "Running the tests of the $config build ..."
  (cd "$dir" && ctest --output-on-failure --no-tests=error -j"$jobs")
done
