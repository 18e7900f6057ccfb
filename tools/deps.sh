#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build the game, its tests and
# its benchmark:
# with apt-get when run as root, otherwise it names the missing packages.
# Usage: tools/deps.sh [play|test|bench]
set -euo pipefail
what=${1:-play}
need=(g++ cmake make pkg-config)
[ "$what" = test ] && need+=(libgtest-dev)
# The benchmark traces the game and runs its driver in Python.
if [ "$what" = bench ]; then
  for tool in strace python3; do command -v "$tool" >/dev/null || need+=("$tool"); done
fi
optional=(libsdl2-mixer-dev)
missing=()
for pkg in "${need[@]}" "${optional[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  echo "Installing ${missing[*]} ..."
  # The package tool's own chatter is shown only when it fails.
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! { apt-get update -qq && apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing the packages failed." >&2
    exit 1
  fi
else
  echo "Missing packages: ${missing[*]}"
  echo "Install them with: sudo apt-get install -y ${missing[*]}"
  echo "(libsdl2-mixer-dev is optional: without it the game is silent.)"
  for pkg in "${missing[@]}"; do
    for req in "${need[@]}"; do [ "$pkg" = "$req" ] && exit 1; done
  done
fi
