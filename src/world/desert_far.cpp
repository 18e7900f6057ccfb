// Desert encounters, the desert devil to the lone nomad: the deep desert's
// dungeons and graves, the car-pile hermit, the living tumbleweed, the nomads
// met alone, the rusty boat, the sandstorm and the sandmen. Each runs in
// Desert regions only.
#include <string>

#include "combat/battle.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "inventory/inventory.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "settlements/factions.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingAdd;

// The frame with one line, in Desert regions.
void DesertLine(const std::string& line) {
  if (IsType("Desert")) SceneryLine(line);
}

// The dungeon kind is a roll of `kinds`: only the first kinds of the table.
void DesertDungeon(int kinds) {
  if (!IsType("Desert")) return;
  Frame();
  ForceDungeon = kinds;
  DungeonGenerator();
  EndArea();
}

// ---- the car-pile hermit ----

struct HermitGift {
  float money;
  int bag_chance;  // the bag comes on a roll of this that comes up 0
  int bag_items;   // beyond Looter
  int bag_xp;      // player_Int times this with the bag
};

//  choice                money  chance  items  xp
constexpr HermitGift kGiftOfOne     {1.0f,   25, 1, 20};
constexpr HermitGift kGiftOfTwo     {2.0f,   15, 2, 40};
constexpr HermitGift kGiftOfHundred {100.0f,  5, 3, 60};

void HermitThanks(const HermitGift& gift) {
  player_Money -= gift.money;
  if (RollR(gift.bag_chance) == 0) {
    Con() << "The hermit graciously thanks you while rummaging inside a little box he pulls out a bag and hands it to "
             "you\n";
    KeyWait();
    DropLoot(kAnyKind, SaturatingAdd(Looter, gift.bag_items));
    XpNote(IntTimes(gift.bag_xp));
  } else {
    Con() << "The hermit thanks you\n";
    XpNote(player_Int);
  }
}

// The hermit's kind and the dollars in his pile, by a roll of 10.
void AttackTheHermit() {
  const int kind = RollR(10);
  int dollars = 0;
  if (kind == 1) {
    MakePreset(24);
    dollars = RollR(15) + 5;
  } else if (kind == 0) {
    MakePreset(25);
    dollars = RollR(50) + 5;
  } else {
    MakePreset(23);
    dollars = RollR(30) + 5;
  }
  Combat();
  if (Flee != 0) return;
  Con() << "With the " << Op_Name << " dead, you search the car pile and find a few dollars\n";
  Con() << "[+$" << dollars << "]\n";
  AddMoney(static_cast<float>(dollars));
}

void CarPileHermit() {
  // A local flag: the inventory's guitar clears the shared loop flags.
  bool asking = true;
  while (asking) {
    const int choice = ChoicePrompt({"A scruffy hermit emerges from the pile of cars and upon seeing you asks if you "
                                     "could spare a dollar or two"},
                                    {{"1) Give him $1"},
                                     {"2) Give him $2"},
                                     {"3) Give him $100"},
                                     {"4) Attack him"},
                                     {"5) Leave"}});
    if (choice >= 1 && choice <= 3) {
      const HermitGift& gift = choice == 1 ? kGiftOfOne : choice == 2 ? kGiftOfTwo : kGiftOfHundred;
      if (player_Money >= gift.money) {
        asking = false;
        HermitThanks(gift);
      } else {
        Con() << "You go to hand the hermit the money before you realise you don't have it, he looks sad\n";
        // Short of $2 the hermit gives up; short of $1 or $100 he asks again.
        if (choice == 2) asking = false;
      }
    } else if (choice == 4) {
      asking = false;
      AttackTheHermit();
    } else {
      asking = false;
    }
  }
}

// ---- the lone nomad ----

void NomadReport(int slot, const FactionSlot& nomads) {
  Con() << "The nomad nods and passes you by, telling you as he passes that " << RegionName << " has " << nomads.pop
        << " " << nomads.name;
  if (slot != 1) Con() << "'s in the area";
  Con() << "\n";
}

void NomadAttacks(const FactionSlot& nomads) {
  Con() << "The nomad attacks you\n";
  // Kept apart from Randomiser, which the name generator overwrites.
  const int kind = RollR(3);
  const bool great = kind == 0;
  if (great) {
    Grave().Npc_Name();
    MakePreset(11);
    Op_Name = "The Great " + Grave().NpcName;
  } else {
    MakePreset(11);
    Op_Name = "Warrior of " + nomads.name;
  }
  Combat();
  if (Flee != 0) return;
  nomads.pop = SaturatingAdd(nomads.pop, -1);
  if (great) BookSpecialKill();
}

}  // namespace

void DesertDevilAttack() {
  if (!IsType("Desert") || RegionLevel <= 2) return;
  Frame();
  Con() << "You hear a strange and demonic sound from beneath the sand, you watch in horror as a Desert Devil lunges "
           "from the sand and charges at you\n";
  KeyWait();
  MakePreset(21);
  Combat();
}

void DesertDungeon59() { DesertDungeon(21); }
void DesertDungeon60() { DesertDungeon(20); }
void DesertDungeon73() { DesertDungeon(22); }

void WitheredShrub() { DesertLine("You pass by a desert shrub, it's berries are withered"); }
void BuriedSkull() { DesertLine("You find a human skull in the ground"); }
void BrokenSandTimer() { DesertLine("You notice a broken sand timer in the sands"); }
void OldTire() { DesertLine("You find an old tire in the sand, no tracks, no vehicle"); }

void OpenGrave() {
  if (!IsType("Desert")) return;
  Frame();
  if (RollR(2) == 1) {
    Con() << "You find an open grave with a few things stashed inside\n";
    KeyWait();
    const int k = RollR(4) + 1;
    DropLoot(kAnyKind, LootRoll(k));
  } else {
    Con() << "You find an empty open grave\n";
  }
  EndArea();
}

void CarPile() {
  if (!IsType("Desert")) return;
  Frame();
  Con() << "You find a charred pile of cars and car frames\n";
  if (NeitherNomansNorDead() && ChanceRoll(10)) CarPileHermit();
  Region = 0;
  KeyWait();
}

void Tumbleweed() {
  if (!IsType("Desert")) return;
  if (RollR(5) != 0) {
    Frame();
    Con() << "A tumbleweed blows by you\n";
    EndArea();
    return;
  }
  Frame();
  Con() << "A tumbleweed blows by you, you are about to move on when you notice something unusual, the tumble weed is "
           "living\n";
  KeyWait();
  MakePreset(20);
  Combat();
  Region = 0;
}

void DyingNomad() {
  if (!IsType("Desert")) return;
  // The pile is made whether or not anyone is found to carry it.
  LootType = kAnyKind;
  const int k = RollR(5) + 1;
  LootQuant = LootRoll(k);
  GenerateLoot();
  const int slot = FirstSlotOf(1);
  if (slot == 0) return;
  const FactionSlot nomads = FactionSlotOf(slot);
  if (nomads.pop >= 1) {
    // Nothing waits: the next pass's clear takes the line away.
    nomads.pop = SaturatingAdd(nomads.pop, -1);
    Con() << "You notice a dying man sat in the dust, you approach and notice he is a nomad of " << nomads.name << "\n";
    return;
  }
  if (ChoicePrompt({"You notice a dead man in the dust, you approach and notice he is a nomad of " + nomads.name},
                   {{"1) Loot his corpse"}, {"2) Move on"}}) == 1) {
    Con() << "you begin to rummage through his pockets and bags\n";
    KeyWait();
    LootInventory();
  }
}

void RustyBoat() {
  if (!IsType("Desert")) return;
  Frame();
  if (ChoicePrompt({"You find an old rusty boat half submerged in the sand in what appears to be a now dried lake bed"},
                   {{"1) Salvage Scrap from the Boat"}, {"2) Leave"}}) == 1) {
    const int scrap = RollR(240) + 1;
    Con() << "You take " << scrap << " Scrap from the Boat\n";
    KeyWait();
    AddTo(Scrap, scrap);
  }
  EndArea();
}

void DesertSandstorm() {
  if (!IsType("Desert")) return;
  Frame();
  Con() << "you notice a change in the winds and soon a fully fledged desert storm hit you\n";
  KeyWait();
  // Kept apart from Randomiser, which a drugged header's colour overwrites.
  const int roll = RollR(10);
  Frame();
  bool cut = false;
  if (roll == 0) {
    Con() << "Something hits you during the storm cutting you, Once it passes you notice that the sand has covered the "
             "region and many things have changed\n";
    Note("Explored Region areas reset");
    Note("-5 hp");
    LoseHp(5);
    // Back to one area explored, not none: the storm does not use this one.
    RegionExplored = 1;
    KeyWait();
    cut = true;
  } else if (roll == 1) {
    Con() << "Once the storm passes the sand has covered the region and many things have changed\n";
    Note("Explored Region areas reset");
    KeyWait();
    RegionExplored = 1;
  } else if (roll <= 6) {
    Con() << "You manage to ride out the storm unharmed\n";
    KeyWait();
  } else {
    Con() << "Something hits you during the storm cutting you\n";
    Note("-5 hp");
    LoseHp(5);
    KeyWait();
    cut = true;
  }
  // No cause of death: the pass's death check takes the life.
  if (cut && player_Hp < 1) {
    Con() << "You succumb to your wounds and die\n";
    KeyWait();
  }
}

void SandmanAmbush() {
  if (!IsType("Desert")) return;
  Frame();
  Con() << "Soon a Sandman emerges from the sands and attacks you\n";
  KeyWait();
  MakePreset(22);
  GroupFight(3);
}

void LoneNomad() {
  if (!IsType("Desert")) return;
  const int slot = FirstSlotOf(1);
  if (slot == 0) return;
  const FactionSlot nomads = FactionSlotOf(slot);
  Frame();
  Con() << "You notice a lone passing nomad he is a nomad of " << nomads.name << "\n";
  if (NomadFriend == 1) {
    NomadReport(slot, nomads);
  } else if (RollR(2) == 1) {
    Con() << "The nomad ignores you\n";
  } else {
    NomadAttacks(nomads);
  }
  EndArea();
}

}  // namespace vh
