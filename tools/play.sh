#!/usr/bin/env bash
# Builds the game, prepares its game folder and starts it there.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
"$repo/tools/deps.sh" play
"$repo/tools/build.sh" "$repo/build" "the game" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVHARNE_TESTS=OFF -DVHARNE_SANITIZE=OFF -- --target vharne sounds
game="${XDG_DATA_HOME:-$HOME/.local/share}/vharne"
mkdir -p "$game"
# Files the game only reads are refreshed from data/ each time; files the game
# writes (the world-end marker, graves, saves) are copied only when missing.
(cd "$repo/data" && find . -type f) | while read -r file; do
  case "$file" in
    "./Settings/The Vharne.txt"|./Graveyard/*|./Gamesaves/*)
      [ -e "$game/$file" ] || { mkdir -p "$game/$(dirname "$file")"; cp "$repo/data/$file" "$game/$file"; } ;;
    *)
      mkdir -p "$game/$(dirname "$file")"; cp "$repo/data/$file" "$game/$file" ;;
  esac
done
mkdir -p "$game/Music"
cp -r "$repo/build/gamedata/Music/." "$game/Music/"
shown=$game
case "$game" in "$HOME"/*) shown="~${game#"$HOME"}" ;; esac
echo "Starting the game in $shown"
cd "$game"
exec "$repo/build/vharne"
