#!/usr/bin/env bash
# Configures and builds one build folder, saying what it does in one line.
# On a terminal the build shows its own progress; piped, its output is kept
# back and shown only when the build fails.
# Usage: tools/build.sh DIR "WHAT" [cmake configure flags...] -- [build flags...]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dir=$1 what=$2
shift 2
configure=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do configure+=("$1"); shift; done
[ $# -gt 0 ] && shift
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
first=""
[ -f "$dir/CMakeCache.txt" ] || first=" (about half a minute the first time)"
echo "Building $what$first ..."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S "$repo" -B "$dir" "${configure[@]}" >"$log" 2>&1; then
  cat "$log" >&2
  echo "Configuring the build failed." >&2
  exit 1
fi
if [ -t 1 ]; then
  cmake --build "$dir" -j"$jobs" "$@" || { echo "The build failed." >&2; exit 1; }
elif ! cmake --build "$dir" -j"$jobs" "$@" >"$log" 2>&1; then
  cat "$log" >&2
  echo "The build failed." >&2
  exit 1
fi
