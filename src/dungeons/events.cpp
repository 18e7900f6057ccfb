// The random event of a dungeon area: sights, finds, traps, hidden passages,
// the nuclear pool, the raider adventurers, the merchant and the corpse, and
// the dispatch of the roll of 42 (locks and factory events live beside).
#include <array>
#include <string>

#include "combat/battle.h"
#include "combat/combat_roll.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "dungeons/events.h"
#include "dungeons/steps.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/game_over.h"
#include "player/mutation.h"
#include "steps/encounter_steps.h"

namespace vh {
namespace {

using platform::SaturatingAdd;
using platform::SaturatingMul;

void Say(const std::string& text) { Con() << text << "\n"; }

void Skull() {
  Say("you notice a skull on the floor");
  KeyWait();
}

// The find is 1 to 10 rounds before AmmoMagnet multiplies it: a 4 with a magnet of 3 gives 12. A
// magnet of 0 means no multiplier, so it must not reach the product, which would wipe out the
// find.
void AmmoSack() {
  Say("you find a small cache of ammunition in a sack pushed aside");
  const int n = CombatRoll(10) + 1;
  const int ammo = AmmoMagnet != 0 ? SaturatingMul(n, AmmoMagnet) : n;
  Con() << "[+" << ammo << " Ammo]\n";
  AddTo(Ammo, ammo);
  KeyWait();
}

// A trap of the given damage roll; a fatal one with a cause ends the life at
// once, one without leaves it to the next header or fight.
void Trap(int damage_roll, int damage_base, const std::string& opening, const char* cause) {
  const int n = CombatRoll(damage_roll) + damage_base;
  // Health is reduced before the text is chosen, so a hit that lands exactly on 0 counts as fatal.
  // With 3 health left, a roll giving 3 damage kills and one giving 2 leaves 1.
  player_Hp -= n;
  if (player_Hp > 0) {
    Say(opening + ", it stings but you carry on.");
    Con() << "[-" << n << " hp]\n";
    KeyWait();
    return;
  }
  Say(opening + ", the wound bleeds profusely and you fall dead.");
  KeyWait();
  if (cause != nullptr) {
    // Op_Name is overwritten with the cause before GameOver runs, in the place where an opponent's
    // name otherwise stands.
    Op_Name = cause;
    GameOver();
  }
}

// Damage is 1 to 4, since the roll starts at 0 and the base of 1 is added.
void WoodenTrap() { Trap(4, 1, "you get caught in a makeshift wooden trap", "Wooden Trap"); }
void GlassShard() { Trap(10, 1, "you catch your skin on a shard of glass", nullptr); }
void FallingRock() {
  // The hit is 5 to 24. In other dungeon types the event passes without text or key wait.
  if (DungeonType != 3 && DungeonType != 4) return;
  Trap(20, 5, "a bit of rock dislodges and falls down hitting you", "Falling rock");
}

void PoolOfBlood() {
  Say("you notice a pool of blood spread across the floor");
  Op_Hp = SaturatingAdd(Op_Hp, 5);
  KeyWait();
}

void OccupantsFighting() {
  // Two occupants are the minimum, so the loss leaves at least one alive and this event cannot
  // empty the dungeon.
  if (DungeonPop <= 1) return;
  Say("you notice two of the " + Op_Name + "'s fighting, one of them gets the upper hand and kills it's opponent");
  Say("[-1 " + Op_Name + "]");
  --DungeonPop;
  KeyWait();
}

void HiddenHatch() {
  // One roll in five opens the hatch, on top of the table's one in 42. The 1 to 4 new areas are
  // played because DungeonExplorer tests DungeonSize again after each area.
  if (CombatRoll(5) != 1) return;
  Say("you notice there is a hidden hatch");
  const int n = CombatRoll(4) + 1;
  AddTo(DungeonSize, n);
  Con() << "[+" << n << " Dungeon Size]\n";
  // Widening before the multiplication keeps a large player_Int from overflowing int.
  XpNote(static_cast<long long>(player_Int) * 10, XpShown::kCapped);
  KeyWait();
}

void WeaponTable() {
  if (CombatRoll(4) != 1) return;
  Say("you notice a table with a weapon on it");
  KeyWait();
  DropLoot(2, 1);
}

void HiddenDoorway() {
  if (CombatRoll(15) != 1) return;
  Say("you notice a there is a hidden doorway which leads to another large area");
  const int n = CombatRoll(10) + 5;
  AddTo(DungeonSize, n);
  Con() << "[+" << n << " Dungeon Size]\n";
  // The 5 to 14 newcomers are not announced. The caller looks at DungeonPop after the event, so
  // they can attack in this same area even if the dungeon was empty a moment ago.
  AddTo(DungeonPop, CombatRoll(10) + 5);
  XpNote(static_cast<long long>(player_Int) * 20, XpShown::kCapped);
  KeyWait();
}

// Returns a reference so that AddTo changes the carried amount itself. Any DungeonOre outside 1 to
// 4 counts as coal.
int& CarriedOre() {
  switch (DungeonOre) {
    case 1: return IronQuant;
    case 2: return SilverQuant;
    case 3: return GoldQuant;
    case 4: return DiamondQuant;
    default: return CoalQuant;
  }
}

void OrePile() {
  if (DungeonType != 4) return;
  const int n = CombatRoll(13) + 3;
  Con() << "You find a pile of " << n << " " << OreName << " ore on the ground\n";
  AddTo(CarriedOre(), n);
  KeyWait();
}

void OrePiece() {
  if (DungeonType != 4) return;
  Say("You find a piece of ore on the ground");
  AddTo(CarriedOre(), 1);
  KeyWait();
}

void SingleLockpick() {
  Say("you find a single lockpick on the ground");
  Say("[+1 Lockpick]");
  AddTo(Lockpicks, 1);
  KeyWait();
}

void LockpickPile() {
  const int n = CombatRoll(10) + 3;
  Con() << "you find a small pile of " << n << " lockpicks on top of some rubble\n";
  Con() << "[+" << n << " Lockpicks]\n";
  AddTo(Lockpicks, n);
  KeyWait();
}

void DeadOccupant() {
  // As with the fighting pair, a lone occupant is left alone, so the count stays at 1 or more.
  if (DungeonPop <= 1) return;
  Say("you notice a dead " + Op_Name + " on the floor");
  --DungeonPop;
  KeyWait();
}

void NuclearPool() {
  if (DungeonType != 1) return;
  Say("You step into a seemingly normal pool of liquid, it's deeper than you thought and you end up fully submerged "
      "for a moment, as you pull yourself out you begin to feel strange, you also realise that the liquid was "
      "nuclear waste");
  // Vial takes 1 to 5 and has to be set before MutateMenu is entered, because the call passes no
  // argument.
  Vial = CombatRoll(5) + 1;
  MutateMenu();
  KeyWait();
}

void RaiderAdventurers() {
  if (!NeitherNomansNorDead()) return;
  // Needs a roll of 0 out of 50 and at most five occupants left. The group that follows is 3 to 9
  // strong.
  if (CombatRoll(50) != 0 || DungeonPop > 5) return;
  const int n = CombatRoll(7) + 3;
  Con() << "You find a dead raider, you hear them chanting and cheering claiming the " << DungeonName
        << " as their own, there are " << n << " raider adventurers and they are coming for you\n";
  KeyWait();
  FightEachAfresh(
      n,
      [] {
        MakePlainRaider();
        // The last one may be talked into surrender.
        if (EncounterPop == 1) ++Op_Raider;
      },
      {}, {}, RaiderCount::kKept);
  Say("With the raiders dealt with the place is cleared");
  KeyWait();
  // Clearing the count stops the area's own fight roll and leaves no occupants to charge out at
  // the end. The opponent record still describes a raider, not the dungeon's former occupant.
  DungeonPop = 0;
}

void Alarm() {
  // One roll in ten, and only while somebody is left to be frenzied.
  if (CombatRoll(10) != 0 || DungeonPop <= 0) return;
  Say("An alarm goes off in the distance setting everything into frenzy");
  // The changes go into the shared opponent record and are not undone here, so they carry into
  // later fights that use it. A second alarm on the same record stacks: experience is then nine
  // times the starting value and the name gains the prefix twice.
  Op_Agi = platform::ScaleByFactor(Op_Agi, 1.3);
  Op_Hp = platform::ScaleByFactor(Op_Hp, 1.3);
  Op_Str = platform::ScaleByFactor(Op_Str, 1.3);
  Op_xp = SaturatingMul(Op_xp, 3);
  Op_Name = "Frenzied " + Op_Name;
  KeyWait();
}

void Merchant() {
  if (RegionLevel > 6) return;
  // Meeting the merchant works with the same opponent globals as the dungeon's occupant, so the
  // save and restore must enclose it. Both run even when the region rules the merchant out, which
  // keeps them paired.
  dungeon::SaveOccupant();
  if (NeitherNomansNorDead()) {
    MeetMerchant({.loot_quant = 13,
                  .loot_quant_min = 3,
                  .money_max = 950.0f,
                  .money_min = 150.0f,
                  .suffix = " Merchant",
                  .message = "you are surprised to see someone emerge from the shadows, he claims to be a merchant "
                             "and offers to trade with you if you so wish",
                  .multi = static_cast<float>(CombatRoll(32768)) / 7281.5557f});
  }
  dungeon::RestoreOccupant();
}

void Corpse() {
  LootType = 0;
  // Gives 1 to Looter + 5 items, so a Looter of 2 allows up to 7. The loot is generated before the
  // question is asked, whatever the player then answers.
  LootQuant = CombatRoll(Looter + 5) + 1;
  GenerateLoot();
  const int picked =
      ChoicePrompt({"you find a dead corpse on the floor", "1) Search the corpse", "2) Move on"}, {}, 2);
  if (picked == 1) {
    LootInventory();
    // The inventory screen has replaced the dungeon header, so it is drawn again before the
    // closing text.
    DungeonMenu();
    Say("With the body looted you move on");
    XpNote(static_cast<long long>(player_Int) * 3, XpShown::kCapped);
  } else {
    Say("you leave the corpse to rot and continue on");
  }
  KeyWait();
}

void RareVault() {
  // Together with the table's roll this is one chance in 8400 per event (42 times 200).
  if (CombatRoll(200) != 0) return;
  dungeon::Vault();
}

// Fills the rolls without an event. A real function is used instead of a null pointer because the
// dispatcher calls the chosen entry without testing it.
void Nothing() {}

using Event = void (*)();
//  roll: event (each tests its own condition)
constexpr std::array<Event, 42> kDungeonEvents{{
    Skull,              //  0
    AmmoSack,           //  1
    WoodenTrap,         //  2
    PoolOfBlood,        //  3
    OccupantsFighting,  //  4
    HiddenHatch,        //  5
    WeaponTable,        //  6
    HiddenDoorway,      //  7
    OrePile,            //  8
    OrePiece,           //  9
    SingleLockpick,     // 10
    LockpickPile,       // 11
    dungeon::LockedDoor,     // 12
    DeadOccupant,       // 13
    NuclearPool,        // 14
    RaiderAdventurers,  // 15
    dungeon::LabStrongroom,  // 16
    dungeon::LockedCrate,    // 17
    GlassShard,         // 18
    FallingRock,        // 19
    Alarm,              // 20
    dungeon::Armory,         // 21
    dungeon::Kitchen,        // 22
    Merchant,           // 23
    Corpse,             // 24
    dungeon::MedicalBay,     // 25
    RareVault,          // 26
    Nothing,            // 27
    Nothing,            // 28
    dungeon::Library,        // 29
    dungeon::AssemblyLine,   // 30
    dungeon::Shipment,       // 31
    Nothing,            // 32
    dungeon::Collector,      // 33
    dungeon::CrateOfGoods,   // 34
    dungeon::DefectiveBin,   // 35
    Nothing,            // 36
    Nothing,            // 37
    Nothing,            // 38
    Nothing,            // 39
    Nothing,            // 40
    Nothing,            // 41
}};

}  // namespace

// The roll's bound comes from the table, so index and table stay in step at 0 to 41. If the
// declared size grew without new entries, the extra slots would hold null pointers and a roll
// could call one.
void DungeonEncounters() { kDungeonEvents[CombatRoll(static_cast<int>(kDungeonEvents.size()))](); }

}  // namespace vh
