// The events of a factory that still has its product: every misc item these
// drops make is one of the factory's goods.
#include <string>

#include "combat/battle.h"
#include "combat/combat_roll.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/events.h"
#include "dungeons/locks.h"
#include "dungeons/steps.h"
#include "inventory/inventory.h"
#include "items/loot.h"
#include "items/state.h"
#include "player/header.h"
#include "steps/encounter_steps.h"

namespace vh::dungeon {
namespace {

void Say(const std::string& text) { Con() << text << "\n"; }

// GenerateLoot takes its request from these globals, so they are filled first. LootFactoryItem
// stays set after the drop, and each event clears it on its way out so that later loot is not
// turned into factory goods.
void FactoryLoot(int quant) {
  LootType = 3;
  LootFactoryItem = FactoryItem;
  LootQuant = quant;
  GenerateLoot();
}

// The assembly line and the shipment: goods lying about, taken or left.
void GoodsOnShow(int quant, const std::string& sight, const char* take, const char* taken, const char* left) {
  // The pile is generated before the choice is offered; moving on merely skips LootInventory.
  FactoryLoot(quant);
  if (ChoicePrompt({sight, take, "2) Move on"}, {}, 2) == 1) {
    LootInventory();
    Cls();
    Menu();
    Say(taken);
    // Widened before the multiplication so a huge player_Int cannot overflow an int. An
    // intelligence of 7 passes 21.
    XpNote(static_cast<long long>(player_Int) * 3, XpShown::kCapped);
  } else {
    Say(left);
  }
  KeyWait();
  LootFactoryItem.clear();
}

}  // namespace

void AssemblyLine() {
  if (!HasFactoryProduct()) return;
  // With Looter at 0 the roll gives 0 to 4, so 3 to 7 goods lie on the line.
  GoodsOnShow(CombatRoll(Looter + 5) + 3, "You find an old Assembly line that has a few " + FactoryItem + "s lined along it",
              "1) Loot them", "With the assembly line looted you move on", "you leave the assembly line and continue on");
}

void Shipment() {
  if (!HasFactoryProduct()) return;
  GoodsOnShow(CombatRoll(Looter + 8) + 1, "you find a few crates containing a shipment of " + FactoryItem + "s",
              "1) Loot the shipment", "With the shipment looted you move on", "you leave the shipment and continue on");
}

void Collector() {
  // Only a roll of 0 out of 20 lets the collector appear, and the roll is made first, even in
  // dungeons without a product.
  if (CombatRoll(20) != 0 || !NeitherNomansNorDead() || !HasFactoryProduct()) return;
  // The collector borrows the occupant record, so the real occupant is put aside before
  // MakePlainRaider writes over it.
  SaveOccupant();
  MakePlainRaider();
  Op_Name = "Crazed " + FactoryItem + " Collector";
  Say("You notice a clearly insane man looking through a pile of things he has found inside the " + DungeonName +
      ", he turns to you and shouts, 'This is mine! All mine, you can't have any of it' as he charges at you");
  KeyWait();
  Combat();
  // Fleeing forfeits the collection, but the occupant still has to come back below.
  if (Flee != 1) {
    Say("With the " + Op_Name + " dead you find his collection of looted items");
    KeyWait();
    FactoryLoot(CombatRoll(Looter + 5) + 5);
    LootInventory();
  }
  RestoreOccupant();
  LootFactoryItem.clear();
}

void CrateOfGoods() {
  if (!HasFactoryProduct()) return;
  // This is just the base of 0 to 9; LockSetter adds its own roll to it, so it must be set before
  // that call.
  LockLevel = CombatRoll(10);
  LockSetter();
  LockDesc = "You a big crate of " + FactoryItem + "s boxed up and locked";
  LockPlayer();
  if (Unlocked == 1) {
    Say("[You break the lock]");
    Say("Inside the crate you find something");
    KeyWait();
    FactoryLoot(CombatRoll(Looter + 5) + 5);
    LootInventory();
  }
  LootFactoryItem.clear();
}

void DefectiveBin() {
  if (!HasFactoryProduct()) return;
  // Looter at 0 gives 1 to 5 goods here.
  FactoryLoot(CombatRoll(Looter + 5) + 1);
  if (ChoicePrompt({"You find a bin in the corner of the room labelled defective", "1) Loot it", "2) Move on"}, {}, 2) == 1) {
    LootInventory();
  }
  LootFactoryItem.clear();
}

}  // namespace vh::dungeon
