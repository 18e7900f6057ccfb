// Corpses, graves and the dirt pile: remains found on the way, from a
// searched body with its landmine and its raider ambush to the ant hills and
// mines under a strange pile of dirt. Every one of them uses its area on
// every path (the dirt pile only from level 2 up).
#include <string>

#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "items/loot.h"
#include "items/state.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

constexpr int kRaiderKind = 13;
constexpr int kAntKind = 10;
constexpr int kWalkingCorpseKind = 82;

// Where the roadside corpse lies, by region type.
std::string CorpsePlace() {
  if (IsType("City-Ruins")) return " in the middle of the road";
  if (IsType("Mountains")) return " laying against a stretch of rock";
  if (IsType("Craters")) return " laying among the crater rock";
  if (IsType("Desert")) return " half buried by the sands";
  return "";
}

// The body's own landmine, set off once the loot is taken; a survived blast
// has no key wait.
void CorpseTrap() {
  const std::string opening = "Just as you finish looting the corpse you hear a high pitched beeping sound, ";
  TrapRoll(kTrapLandmine,
           {opening + "before you know it the corpse explodes, you are hurt but you survive",
            opening + "before you know it the corpse explodes, killing you with it",
            opening + "before you know it the corpse explodes, luckily the brunt of the blast is taken by the corpse "
                      "and you leave with relatively minor wounds",
            opening + "before you know it the corpse explodes, the blast kills you instantly",
            opening + "it's a landmine but it has rusted and doesn't work properly", ""},
           false);
}

void LootedMoveOn() {
  Frame();
  Con() << "With the body looted you move on\n";
  XpNote(IntTimes(3));
  KeyWait();
}

// A corpse's pile: 10 to 50 money and 1 to Looter + 5 items of any kind, made
// before the player chooses whether to search it.
void CorpseLoot() {
  LootMoney(10.0f, 50.0f);
  LootType = kAnyKind;
  LootQuant = LootRoll(5);
  GenerateLoot();
}

// The raiders who used the body as bait; the last of them is a fresh one who
// may surrender, and beating them makes the region safer.
void RaiderAmbush() {
  MakeCreature(kRaiderKind);
  const int raiders = Roll(6) + 2;
  EncounterPop = raiders;
  Frame();
  Con() << "after you loot the corpse you turn to see you are surrounded by " << raiders
        << " raiders, it was a trap!\n";
  KeyWait();
  const bool won = GroupFight(raiders, true, [] {
    MakeCreature(kRaiderKind);
    ++Op_Raider;
  });
  if (!won) return;
  Con() << "With the bandits dead and the ambush failed " << RegionName << " is now safer\n";
  Note("-1 Region Level");
  --RegionLevel;
}

void SearchRoadsideCorpse() {
  const bool trapped = RollR(2) == 0 && IsSubtype("Trap");
  LootInventory();
  if (trapped) {
    CorpseTrap();
    return;
  }
  const int after = RollR(15);
  // Nothing lies in wait for a body in a dead land or no man's land.
  if (!NeitherNomansNorDead()) {
    LootedMoveOn();
    return;
  }
  switch (after) {
    case 0:
    case 2:
      break;
    case 1:
      if (RegionLevel > 2) RaiderAmbush();
      break;
    case 3:
      CorpseTrap();
      break;
    default:
      LootedMoveOn();
      break;
  }
}

// ---- the dirt pile ----

void AbandonedAntHill() {
  Con() << "You notice a strange looking pile of dirt, cautiously you approach and notice that it's an ant hill, you "
           "inspect it but it seems abandoned\n";
  XpNote(player_Int);
  KeyWait();
}

void ScorchedNest() {
  Con() << "you approach the pile of dirt and find a completely scorched and dead ants nest\n";
  XpNote(player_Int);
  KeyWait();
}

const std::string kDirtPileClick =
    "you approach the strange pile of dirt, as you near it you hear a click sound and before you know it the dirt "
    "pile explodes";
//                            H   M   cause                  death
const Trap kTrapDirtPileMine{{30, 12, "Dirt Pile Mine Trap", TrapDeath::kCause},
                             {kDirtPileClick + ", you survive with several injuries",
                              kDirtPileClick + " killing you instantly",
                              kDirtPileClick + ", you survive with minor wounds",
                              kDirtPileClick + " killing you instantly",
                              kDirtPileClick + ", you manage to escape unharmed",
                              ""}};

void DirtPileMine() { TrapRoll(kTrapDirtPileMine); }

void AntHill() {
  const int ants = Roll(5) + 3;
  EncounterPop = ants;
  MakeCreature(kAntKind);
  Con() << "cautiously you approach but it's too late, you have encountered an ant hill with " << ants << " "
        << Op_Name << "'s crawling out to meet you\n";
  KeyWait();
  GroupFight(ants);
}

void LoneAnt() {
  MakeCreature(kAntKind);
  Con() << "You notice a strange looking pile of dirt, cautiously you approach but it's too late, you have "
           "encountered an ant hill, a lone "
        << Op_Name << " crawls out to meet you\n";
  KeyWait();
  Combat();
}

// Ten ants of a Hellzone nest, one straight after another; only beating the
// last of them opens the nest's stockpile.
void AntWarParty() {
  MakeCreature(kAntKind);
  Op_Name = "Death " + Op_Name;
  Con() << "cautiously you approach but it's too late, you have encountered an ant hill with a warparty of " << Op_Name
        << "'s crawling out to meet you\n";
  KeyWait();
  if (!GroupFight(10, false)) return;
  Con() << "with all the ants dead, you take what they have stockpiled in their nest\n";
  KeyWait();
  DropLoot(kAnyKind, LootRoll(10));
}

void NestBySubtype() {
  if (IsSubtype("Dead")) {
    ScorchedNest();
  } else if (IsSubtype("Warzone")) {
    Con() << "you approach the pile of dirt and see what must have at some point been a giant ants nest, it's been "
             "bombed and left in ruin\n";
    XpNote(player_Int);
    KeyWait();
  } else if (IsSubtype("Trap")) {
    DirtPileMine();
  } else if (IsSubtype("Hellzone")) {
    AntWarParty();
  }
}

void CorpseInADitch() {
  CorpseLoot();
  if (ChoicePrompt({"You notice a strange looking pile of dirt, cautiously you approach finding a corpse in a little "
                    "dirt ditch"},
                   {{"1) Loot the corpse"}, {"2) Move on"}}) != 1) {
    Con() << "you leave the corpse to rot\n";
    KeyWait();
    return;
  }
  const bool trapped = RollR(2) == 0 && IsSubtype("Trap");
  LootInventory();
  if (trapped) {
    CorpseTrap();
  } else {
    LootedMoveOn();
  }
}

// What the pile turns out to be: a roll of 9, bent towards the war party in a
// Hellzone and towards the mine in a Trap region.
int DirtPileOutcome() {
  int outcome = RollR(9);
  if (IsSubtype("Hellzone")) outcome = RollR(3) != 0 ? 3 : RollR(9);
  if (IsSubtype("Trap")) outcome = RollR(2) != 0 ? 8 : RollR(9);
  return outcome;
}

void ApproachDirtPile() {
  Frame();
  switch (DirtPileOutcome()) {
    case 0:
      DropLoot(kAnyKind, LootRoll(5), [] {
        Con() << "you approach the pile of dirt and find a small stash of loot\n";
        KeyWait();
      });
      break;
    case 1:
      if (IsSubtype("Dead")) {
        AbandonedAntHill();
      } else {
        AntHill();
      }
      break;
    case 2:
      if (IsSubtype("Dead")) {
        AbandonedAntHill();
      } else {
        LoneAnt();
      }
      break;
    case 3:
      NestBySubtype();
      break;
    case 4:
      ScorchedNest();
      break;
    case 5:
      CorpseInADitch();
      break;
    case 6:
      DropLoot(kPlantLoot, LootRoll(5), [] {
        Con() << "you approach the pile of dirt and find a small stockpile of gathered plants\n";
        KeyWait();
      });
      break;
    case 7:
      Con() << "You notice a strange looking pile of dirt, cautiously you approach and soon realize there is no pile "
               "of dirt and that your eyes were playing tricks on you\n";
      XpNote(player_Int);
      KeyWait();
      break;
    default:
      DirtPileMine();
      break;
  }
}

}  // namespace

void RoadsideCorpse() {
  Frame();
  const std::string place = CorpsePlace();
  if (IsSubtype("Hellzone") || RegionLevel == 9) {
    Con() << "you pass by a completely scorched corpse" << place << "\n";
  } else {
    CorpseLoot();
    if (ChoicePrompt({"you find a dead corpse" + place}, {{"1) Search the corpse"}, {"2) Move on"}}) == 1) {
      SearchRoadsideCorpse();
    } else {
      Con() << "you leave the corpse to rot\n";
      KeyWait();
    }
  }
  EndArea();
}

void StrangeDirtPile() {
  if (RegionLevel < 2) return;
  Frame();
  if (ChoicePrompt({"You notice a strange looking pile of dirt not far in the distance"},
                   {{"1) Approach it"}, {"2) Move on"}}) == 1) {
    ApproachDirtPile();
  }
  EndArea();
}

// The buried person's name (or initials) goes before the walking corpse's; the
// record keeps it even when the corpse stays in the ground.
void MakeshiftGrave() {
  Frame();
  MakeCreature(kWalkingCorpseKind);
  if (RollR(2) == 1) {
    Grave().Npc_Name();
    Con() << "You find a small makeshift grave, on the wooden grave marker the name '" << Grave().NpcName
          << "' is scrawled\n";
    Op_Name = Grave().NpcName + " the " + Op_Name;
  } else {
    Grave().Random_Char();
    Con() << "You find a small makeshift grave, on the wooden grave marker the initials '" << Grave().RandChar
          << "' is scrawled\n";
    Op_Name = Grave().RandChar + " the " + Op_Name;
  }
  if (IsSubtype("Hellzone")) {
    KeyWait();
    Con() << "you notice the earth moving and soon a corpse rises from the ground\n";
    KeyWait();
    Combat();
  }
  EndArea();
}

void OldCarcass() {
  Frame();
  MonsterGenerator();
  Con() << "You find the corpse of a " << Op_Name << ", it's clearly been here for a while\n";
  EndArea();
}

}  // namespace vh
