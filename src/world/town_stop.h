#pragma once
// The encounters that hand the player to a dungeon or a settlement: the two
// dungeon entrances (numbers 12 and 28) and the town stop (number 19).
namespace vh {
void EncounterDungeonEntrance12();
void EncounterTownStop19();
void EncounterDungeonEntrance28();
}  // namespace vh
