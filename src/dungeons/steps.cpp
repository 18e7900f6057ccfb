/*
 * Carries out the small steps that dungeon events are built from, working on the shared dungeon
 * and occupant globals. Fights run a battle and then take one occupant off DungeonPop. An event
 * that borrows the occupant record calls SaveOccupant before changing it and RestoreOccupant
 * afterwards.
 */
#include "dungeons/steps.h"

#include "combat/battle.h"
#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "steps/encounter_steps.h"

namespace vh::dungeon {

bool HasFactoryProduct() { return DungeonType == 14 && !FactoryItem.empty(); }

int DungeonXpAmount() {
  if (player_Int < 5) return DungeonXp;
  // Integer division drops the remainder: an intelligence of 14 pays DungeonXp twice.
  return platform::SaturatingMul(player_Int / 5, DungeonXp);
}

void PayDungeonXp() { XpNote(DungeonXpAmount()); }

void MultiplyDungeonXp(long long factor) { DungeonXp = platform::SaturatingMul(DungeonXp, factor); }

void SaveOccupant() {
  // There is one slot, so a second save before the restore would lose the first occupant.
  TempOp = Op_Name;
  TempHp = Op_Hp;
  TempStr = Op_Str;
  TempAgi = Op_Agi;
  TempXp = Op_xp;
}

void RestoreOccupant() {
  Op_Name = TempOp;
  Op_Hp = TempHp;
  Op_Str = TempStr;
  Op_Agi = TempAgi;
  Op_xp = TempXp;
}

void OccupantFight(const std::string& text) {
  Con() << text << "\n";
  KeyWait();
  Combat();
  --DungeonPop;
  MonsterKnown = 1;
}

void DoubleFight(const std::string& text, bool known_after_first) {
  Con() << text << "\n";
  KeyWait();
  Combat();
  --DungeonPop;
  if (known_after_first) MonsterKnown = 1;
  if (DungeonPop > 0) {
    Combat();
    --DungeonPop;
    MonsterKnown = 1;
  }
}

void RollTileDesc() {
  TileDesc.clear();
  // The 48 common phrases fit every family, so a draw lands at least once in
  // two; the bound only guards the loop.
  for (int draw = 0; draw < 100000 && TileDesc.empty(); ++draw) {
    // A null phrase leaves TileDesc empty, which makes the loop draw again.
    const char* phrase = TilePhraseAt(CombatRoll(78), DungeonType);
    if (phrase != nullptr) TileDesc = phrase;
  }
  if (TileDesc.empty()) TileDesc = TilePhraseAt(0, DungeonType);
}

}  // namespace vh::dungeon
