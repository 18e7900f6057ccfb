// A newly found dungeon: its kind, name, size, occupants and lock, then the
// discovery menu where the player enters, forces the lock or moves on.
#include <array>
#include <string>

#include "combat/combat_roll.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "dungeons/locks.h"
#include "dungeons/steps.h"
#include "inventory/choice_input.h"
#include "items/loot.h"
#include "items/state.h"
#include "names/names.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "steps/encounter_steps.h"

namespace vh {
namespace {

struct DungeonKind {
  const char* name;
  int type;
  int area_roll;  // areas = roll of area_roll + area_base (before the +1); 0: area_base, no roll
  int area_base;
  int xp;
};

//  name                     type  area roll  +base   xp
constexpr std::array<DungeonKind, 26> kDungeonKinds{{
    {"Sewer Mains",            1,   9,   2,  40},
    {"Sewer",                  1,   4,   1,  20},
    {"Small Sewer",            1,   0,   1,  10},
    {"Ruined House",           2,   3,   1,  15},
    {"Bridge Underpass",       5,  15,   1,  35},
    {"Ruined Warehouse",       2,   6,   1,  25},
    {"Large Cave",             3,  25,   5,  55},
    {"Cave",                   3,  12,   3,  25},
    {"Small Cave",             3,   5,   2,  15},
    {"Mine",                   4,  15,   3,  30},
    {"Mining Shaft",           4,   5,   2,  15},
    {"Personal Bunker",        6,   3,   1,  10},
    {"Military Bunker",        6,  25,   8,  65},
    {"Bunker",                 6,  10,   3,  35},
    {"Black-Blood Temple",     7,  30,  10,  75},
    {"Shack",                  8,   0,   1,  10},
    {"Lab Outpost",            9,   3,   2,  25},
    {"Small Lab",              9,   5,   3,  32},
    {"Lab",                    9,  15,   4,  56},
    {"Central Lab",            9,  30,   8, 120},
    {"Gas Station",           11,   2,   2,  25},
    {"Central Airforce Base", 12,  40,  11, 170},
    {"Airforce Base",         12,  25,  11, 150},
    {"Minor Airforce Base",   12,  10,  11, 110},
    {"Raider Outpost",        13,  15,  15, 160},
    {"Factory",               14,  15,  15, 160},
}};

constexpr std::array<const char*, 5> kOreNames{{"Coal", "Iron", "Silver", "Gold", "Diamond"}};

constexpr std::array<const char*, 15> kFactoryProducts{{
    "Cardboard", "Bong", "Snowglobe", "Toy", "Gnome", "Die", "Whistle", "Cog", "Music Box", "Sprocket",
    "Ornament", "Chopsticks", "Bracelet Charm", "Belt Buckle", "Bust"}};

// What an adjective does besides standing in front of the name.
enum class AdjectiveRule { kAdd, kEmpty, kClear, kFalse, kAtomic, kLonely };

struct DungeonAdjective {
  const char* word;
  AdjectiveRule rule;
  int pop;     // occupants added (kAdd)
  int xp;      // dungeon experience added (kAdd, kAtomic)
  int op_str;  // occupant strength added (kAdd)
  int op_xp;   // occupant experience added (kAdd)
};

using R = AdjectiveRule;
//  word               rule        pop   xp  Op_Str Op_xp
constexpr std::array<DungeonAdjective, 21> kDungeonAdjectives{{
    {"Dirty ",         R::kAdd,     0,    0,   0,   0},
    {"Old ",           R::kAdd,     0,    0,   0,   0},
    {"Ruined ",        R::kAdd,     0,    0,   0,   0},
    {"Smelly ",        R::kAdd,     0,    0,   0,   0},
    {"Deathridden ",   R::kAdd,    10,  100,   0,   0},
    {"Hiddeous ",      R::kAdd,     5,  100,   0,   0},
    {"Hidden ",        R::kAdd,     0,    0,   0,   0},
    {"Murderous ",     R::kAdd,     7,   70,   0,   0},
    {"Evil Looking ",  R::kAdd,    12,  120,   0,   0},
    {"Suspicious ",    R::kAdd,     3,   30,   0,   0},
    {"Odd ",           R::kAdd,     1,   10,   0,   0},
    {"Abandoned ",     R::kEmpty,   0,    0,   0,   0},
    {"Swarming ",      R::kAdd,    15,  150,   0,   0},
    {"Demonic ",       R::kAdd,     5,  150,  15,  50},
    {"Famous ",        R::kAdd,     0,   70,  30,  60},
    {"Infamous ",      R::kAdd,     0,   75,  32,  60},
    {"Horde ",         R::kAdd,    30,  300,   0,   0},
    {"Cleared ",       R::kClear,   0,    0,   0,   0},
    {"False ",         R::kFalse,   0,    0,   0,   0},
    {"Atomic ",        R::kAtomic,  0,   75,   0,   0},
    {"Lonely ",        R::kLonely,  0,    0,   0,   0},
}};

using platform::SaturatingAdd;
using platform::SaturatingMul;

}  // namespace

namespace dungeon {

bool ApplyDungeonAdjective(int roll) {
  const DungeonAdjective& adjective = kDungeonAdjectives[static_cast<size_t>(roll)];
  DungeonName = adjective.word + DungeonName;
  switch (adjective.rule) {
    case R::kAdd:
      DungeonPop = SaturatingAdd(DungeonPop, adjective.pop);
      DungeonXp = SaturatingAdd(DungeonXp, adjective.xp);
      Op_Str = SaturatingAdd(Op_Str, adjective.op_str);
      Op_xp = SaturatingAdd(Op_xp, adjective.op_xp);
      return true;
    case R::kEmpty:
      DungeonPop = 0;
      return false;
    case R::kClear:
      DungeonPop = 0;
      DungeonXp = 1;
      return true;
    case R::kFalse: {
      DungeonSize = 1;
      const int r = CombatRoll(3);
      DungeonPop = SaturatingAdd(DungeonPop, r + 1);
      DungeonXp = r;
      return true;
    }
    case R::kAtomic:
      Op_Str = SaturatingMul(Op_Str, 5);
      Op_Hp = SaturatingMul(Op_Hp, 5);
      Op_xp = SaturatingMul(Op_xp, 10);
      DungeonXp = SaturatingAdd(DungeonXp, adjective.xp);
      return true;
    case R::kLonely:
      DungeonPop = 1;
      return true;
  }
  return true;
}

}  // namespace dungeon

namespace {

void RollKind() {
  int bound = 26;
  if (ForceDungeon != 0) {
    bound = ForceDungeon;
    ForceDungeon = 0;
  }
  // A bound outside the table would index past it; the callers pass 20 to 26.
  if (bound > 26) bound = 26;
  const DungeonKind& kind = kDungeonKinds[CombatRoll(bound)];
  // The one-room kinds take no roll, so the rolls after them stay in step.
  DungeonSize = kind.area_roll == 0 ? kind.area_base : CombatRoll(kind.area_roll) + kind.area_base;
  DungeonName = kind.name;
  DungeonType = kind.type;
  DungeonXp = kind.xp;
  if (DungeonType == 4) {
    DungeonOre = CombatRoll(5);
    OreName = kOreNames[DungeonOre];
  }
}

void RollName() {
  const int form = CombatRoll(3);
  if (form == 1) {
    DungeonName = RegionName + " " + DungeonName;
  } else if (form == 2) {
    const int count = CombatRoll(4) + 1;
    for (int n = 0; n < count; ++n) {
      if (!dungeon::ApplyDungeonAdjective(CombatRoll(21))) break;
    }
  }
}

bool Locked() { return LockLevel != 0; }

void NameLine() {
  std::string text = "[" + DungeonName + "]";
  if (Locked()) text += " " + LockType;
  if (Tracker >= 2) {
    text += " (LV " + std::to_string(Op_Lv) + " " + Op_Name + ")";
  } else if (Tracker == 1) {
    text += " (" + Op_Name + ")";
  }
  Con() << text << "\n";
}

// The pick menu of a locked dungeon; true when the dungeon was entered or
// left ("Go Back" leaves it as "Move on" does), false to draw the screen again.
bool PickMenu() {
  Con() << "1) Autopick\n2) Pick the lock\n\n3) Go Back\n";
  MinInput = 1;
  MaxInput = 3;
  Input();
  switch (Randomiser) {
    case 1:
      Autopick = 1;
      Lockpicking();
      break;
    case 2:
      Lockpicking();
      break;
    case 3:
      return true;
    default:
      return false;
  }
  if (Unlocked != 1) return false;
  Con() << "[You break the lock]\n";
  KeyWait();
  DungeonExplorer();
  return true;
}

// One drawing of the discovery menu; true when the menu ends.
bool DiscoveryScreen(Names& names) {
  Cls();
  Menu();
  if (DungeonType == 13) {
    Con() << "you spot a raider outpost\n";
    LockLevel = 0;
    MakePlainRaider();
    names.Raider_Name();
    Op_Name = names.RaidName + " Raiders";
  } else {
    Con() << "you discover a new dungeon\n";
  }
  NameLine();
  Con() << "\n";
  if (!Locked()) {
    Con() << "1) Enter\n2) Move on\n";
    MinInput = 1;
    MaxInput = 2;
    Input();
    // The dungeon overwrites Randomiser; the choice decides the menu's end.
    const int chosen = Randomiser;
    if (chosen == 1) DungeonExplorer();
    return chosen != 0;
  }
  Con() << "1) Bash the lock\n2) Pick the lock\n3) Move on\n";
  MinInput = 1;
  MaxInput = 3;
  Input();
  switch (Randomiser) {
    case 1:
      switch (BashLock()) {
        case BashOutcome::kBroken:
          Con() << "[You break the lock]\n";
          KeyWait();
          DungeonExplorer();
          return true;
        case BashOutcome::kHeld:
          Con() << "[You Fail to break the lock]\n";
          KeyWait();
          return false;
        default:
          return false;
      }
    case 2:
      return PickMenu();
    case 3:
      return true;
    default:
      return false;
  }
}

}  // namespace

void DungeonGenerator() {
  LockLevel = 0;
  FactoryItem.clear();
  Names names;
  MonsterKnown = Tracker != 0 ? 1 : 0;

  RollKind();

  if (RegionSubtype == "Nomans") NoMan = 1;
  MonsterGenerator();

  DungeonSize = SaturatingAdd(DungeonSize, 1);
  DungeonPop = CombatRoll(DungeonSize / 2);
  DungeonXp = SaturatingAdd(DungeonXp, DungeonPop);

  if (DungeonName == "Factory") {
    FactoryItem = kFactoryProducts[CombatRoll(15)];
    FactoryItemCheck();
  }

  RollName();

  if (DungeonType == 7) {
    Preset = 12;
    NpcPresets();
  } else if (DungeonType == 13) {
    MakePlainRaider();
  }

  if (RegionSubtype == "Dead") DungeonPop = 0;

  if (CombatRoll(4) == 1) {
    LockLevel = CombatRoll(10);
    LockSetter();
  }

  // A local flag: the outpost's raider is generated again on every drawing,
  // and the generator uses Randomiser1 for its own count.
  bool shown = true;
  while (shown) shown = !DiscoveryScreen(names);
}

}  // namespace vh
