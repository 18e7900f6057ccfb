#pragma once
namespace vh {
// Rolls a dungeon and shows its discovery menu.
void DungeonGenerator();
// Plays the dungeon of the dungeon record area by area.
void DungeonExplorer();
// The dungeon header the lock screen draws while DungeonRun is 1.
void DungeonMenu();
// The dungeon's area menu.
void DungeonLive();
// One dungeon event.
void DungeonEncounters();
// The entry picture of the dungeon's family, with its entry line and wait
// (nothing at all for the families without a picture).
void DungeonArt();
}  // namespace vh
