#pragma once
// The encounters that hand the player to a dungeon or a settlement: the
// dungeon entrance (numbers 12 and 28) and the town stop (number 19).
namespace vh {
void DungeonEntrance();
void TownStop();
}  // namespace vh
