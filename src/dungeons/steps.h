#pragma once
// The steps that the dungeon generator, the exploration and the dungeon
// events share beyond the shared steps of steps/encounter_steps.h: the
// experience rule, the occupant kept aside, occupant fights and the pictures.
#include <string>
#include <vector>

namespace vh::dungeon {

// Puts the dungeon name adjective of a roll of 21 in front of DungeonName
// with its effect; false when the drawing of adjectives ends there.
bool ApplyDungeonAdjective(int roll);

// A factory with a product. The product outlives its factory in FactoryItem,
// so the family is checked too (a cult hall's crate must not make goods).
bool HasFactoryProduct();

// The amount the experience rule pays for DungeonXp at the current
// intelligence: once below 5, else once per full 5 points.
int DungeonXpAmount();
// Pays DungeonXp by the experience rule.
void PayDungeonXp();
// DungeonXp times factor, saturated.
void MultiplyDungeonXp(long long factor);

// The occupant kept aside while a merchant or a collector takes the record.
void SaveOccupant();
void RestoreOccupant();

// An occupant fight: its text, a key wait, the battle, one occupant fewer,
// and the occupant known from then on.
void OccupantFight(const std::string& text);
// A fight against two occupants (the second only while one is left);
// known_after_first marks MonsterKnown after the first battle, else only
// when the second one takes place.
void DoubleFight(const std::string& text, bool known_after_first);
// The room pictures: the open double door with its caption word.
void OpenDoorPicture(const std::string& caption);
// The rows of the entry picture of a family (empty when it has none).
const std::vector<std::string>& EntryPicture(int dungeon_type);
std::vector<std::string> OpenDoorRows(const std::string& caption);

// The tile phrase of a roll of 78, or null when that phrase belongs to
// another family.
const char* TilePhraseAt(int roll, int dungeon_type);
// Rolls TileDesc for the current family.
void RollTileDesc();

}  // namespace vh::dungeon
