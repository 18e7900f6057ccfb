#pragma once
// The steps that the dungeon generator, the exploration and the dungeon
// events share: payouts, loot drops, the occupant kept aside, plain raiders,
// occupant fights, the choice prompt and the pictures.
#include <string>
#include <vector>

namespace vh::dungeon {

// Puts the dungeon name adjective of a roll of 21 in front of DungeonName
// with its effect; false when the drawing of adjectives ends there.
bool ApplyDungeonAdjective(int roll);

// Neither a Nomans nor a Dead region: the regions where people still live.
bool PeopleAround();
// A factory with a product. The product outlives its factory in FactoryItem,
// so the family is checked too (a cult hall's crate must not make goods).
bool HasFactoryProduct();

// The amount the experience rule pays for DungeonXp at the current
// intelligence: once below 5, else once per full 5 points.
int DungeonXpAmount();
// Prints "[+N xp]" and books it.
void PayXp(long long amount);
// Pays DungeonXp by the experience rule.
void PayDungeonXp();
// counter + gain, saturated, for counters that only grow.
void Gain(int& counter, long long gain);
// DungeonXp times factor, saturated.
void MultiplyDungeonXp(long long factor);

// Sets the loot request, fills "Loot.txt" and opens the loot screen.
void LootDrop(int type, int quant);

// The occupant kept aside while a merchant or a collector takes the record.
void SaveOccupant();
void RestoreOccupant();

// A plain raider: a stale Op_Raider from an earlier surrender offer would
// otherwise turn it into a gang leader.
void MakePlainRaider();

// An occupant fight: its text, a key wait, the battle, one occupant fewer,
// and the occupant known from then on.
void OccupantFight(const std::string& text);
// A fight against two occupants (the second only while one is left);
// known_after_first marks MonsterKnown after the first battle, else only
// when the second one takes place.
void DoubleFight(const std::string& text, bool known_after_first);
// The group fight of EncounterPop members; with_header draws the status
// header before each battle. A successful flight takes its member off
// inside the battle.
void GroupFight(bool with_header);

// The choice prompt: prints the lines, reads 1 to the number of options
// (0 opens the inventory and prints the lines again); returns the choice.
int Choose(const std::vector<std::string>& lines, int options);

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
