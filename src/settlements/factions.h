#pragma once
#include <string>

namespace vh {

// The four fields of one region faction slot (FactName1, FactType1, FactPop1,
// FactRank1 for slot 1, and so on), so that one procedure serves every slot.
struct FactionSlot {
  std::string& name;
  int& type;  // 0 empty, 1 nomads, 2 bandits, 3 cult, 4 tribe
  int& pop;
  std::string& rank;
};
// Slot 1, 2 or 3; any other number gives a spare slot that is always empty.
FactionSlot FactionSlotOf(int slot);
// True when any faction slot holds the faction type (1 nomads, 2 bandits,
// 3 cult, 4 tribe).
bool AnyFactionOf(int faction_type);
// The FactType of slot 1, 2 or 3 (0 for any other slot).
int FactionTypeOf(int slot);
// The first slot in the order 1, 2, 3 that holds the faction type; 0 when no
// slot does (FactionSlotOf gives the slot's fields).
int FirstSlotOf(int faction_type);
// Fills Factions faction slots of the region.
void FactionGenerator();
// A cult name into Rand4, the member title into FactionRank.
void CultNames();
}  // namespace vh
