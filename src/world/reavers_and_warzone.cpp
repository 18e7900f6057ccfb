// The reaver toll post, which judges the player by how mutated the player
// is; the traces of the war between the region's two warring factions
// (checkpoint, battlefield, trenches, watchtower), always in a Warzone and
// rarely elsewhere; and two remains found anywhere, the fallout shelter and
// the egg shells.
#include <string>

#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/numbers.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingAdd;

// ---- reaver toll post ----

// One reaver stands for the whole band, given back its health between fights.
void ReaverFight(int band) {
  MakeMutant();
  Op_Name += " Reaver";
  GroupFight(band, false);
}

// The reavers' demand of an unmutated player: every coin, or a fight.
void ReaverDemand(int band) {
  const int choice = ChoicePrompt({"the mutants step forth laughing, one of them speaks 'give us all your money and we "
                                   "will let you carry on... refuse us and we will eat your flesh'"},
                                  {{"1) Give him all your money"}, {"2) Refuse"}});
  if (choice == 2) {
    Con() << "They grin, 'Bad Choice' one says\n";
    KeyWait();
    ReaverFight(band);
    return;
  }
  if (player_Money == 0.0f) {
    const int answer = ChoicePrompt({"seeing you have no money the lead reaver gets angry 'Dreck... Not even worth the "
                                     "effort, move along smoothskin before I change my mind and kill you for free'"},
                                    {{"1) Fight them"}, {"2) Leave"}});
    if (answer == 1) {
      Con() << "You charge at them, the lead reaver smiles, 'Maybe you are worth the effort, good luck wastelander, "
               "GET HIM!'\n";
      KeyWait();
      ReaverFight(band);
    }
  }
  player_Money = 0.0f;
}

// A tribute of the reavers' spoils to a mutant they look up to.
void ReaverTribute(const char* line, int extra_items) {
  Con() << line << "\n";
  KeyWait();
  DropLoot(kAnyKind, SaturatingAdd(Looter, extra_items));
}

// ---- the war's traces ----

// Always in a Warzone; elsewhere only on a roll of 25 that comes up 0.
bool WarzoneTrace() { return IsSubtype("Warzone") || ChanceRoll(25); }

const std::string& WarringFaction(int which) { return which == 0 ? FactA : FactB; }

//  roll of 6: the start of the line
const char* const kTrenches[6] = {
    "you pass by a little abandoned trench",
    "you pass by a long abandoned trench",
    "you pass by a row of several small abandoned trenches",
    "you pass by a row of several abandoned trenches",
    "you pass by an abandoned trench",
    "you pass by a row of several long abandoned trenches",
};

//  roll of 3: the end of the line
const char* const kTrenchEnds[3] = {
    ", there are a few unlooted corpses",
    ", there are a few looted corpses",
    ", they have long since been scrapped of anything valuable",
};

void WatchtowerSoldiers(const std::string& army) {
  const int soldiers = Roll(10) + 1;
  Con() << "Seeing you charge forth they ready themselves for the impending fight\n";
  KeyWait();
  FightEachAfresh(soldiers, [&army] {
    MakeCreature(13);
    Op_Name = army + " Soldier";
  });
}

// ---- remains ----

//  roll of 12
const char* const kEggShells[12] = {
    "You find a small patch of hatched black egg shells in a small ditch",
    "You find a small patch of hatched pink egg shells in a small ditch",
    "You find a large patch of hatched pink egg shells in a small ditch",
    "You find a patch of hatched pink egg shells in a small ditch",
    "You find a small patch of hatched green egg shells in a small ditch",
    "You find a large patch of hatched green egg shells in a small ditch",
    "You find a patch of hatched green egg shells in a small ditch",
    "You find a large patch of hatched black egg shells in a small ditch",
    "You find a patch of hatched black egg shells in a small ditch",
    "You find a small patch of hatched glowing green egg shells in a small ditch",
    "You find a large patch of hatched glowing green egg shells in a small ditch",
    "You find a patch of hatched glowing green egg shells in a small ditch",
};

}  // namespace

void ReaverTollPost() {
  if (!NeitherNomansNorDead() || RegionLevel <= 4) return;
  Frame();
  const int band = Roll(5) + 2;
  EncounterPop = band;
  Con() << "you encounter a small toll post, there is a worn banner of a head with three eyes and " << band
        << " mutants stood waiting, they are reavers\n";
  if (Mutations == 0) {
    if (RollR(4) == 0) {
      Con() << "the mutants spot you and seem uninterested in talking, they charge forth\n";
      KeyWait();
      ReaverFight(band);
    } else {
      ReaverDemand(band);
    }
  } else if (Mutations >= 100) {
    ReaverTribute("the reavers spot you and seem enthralled, One approaches, 'You are one of the most impressive "
                  "mutant's we've seen in these parts, boys grab his half the loot' the mutant shouts, they bring you "
                  "half of their spoils as tribute",
                  10);
  } else if (Mutations >= 50) {
    ReaverTribute("the reavers approach, 'Hail mutant kin, you are a powerful looking mutant, take this for the road my "
                  "friend' the leader says as he hands you a gift",
                  5);
  } else if (Mutations >= 25) {
    ReaverTribute("the reavers approach, 'Hail mutant kin, good to see more of us around here, take this for the road' "
                  "the leader says as he hands you a gift",
                  1);
  } else if (Mutations >= 10) {
    Con() << "they approach weapons drawn but realise you are a mutant like them, 'Ah... I didn't see that you were "
             "kin, move on friend'\n";
    KeyWait();
  }
  // The post never uses its area and nothing waits for Enter.
}

void MilitaryCheckpoint() {
  if (!WarzoneTrace()) return;
  Frame();
  Con() << "you pass an old abandoned military checkpoint, it looks like it belonged to " << WarringFaction(RollR(2))
        << "\n";
  EndArea();
}

void Battlefield() {
  if (!WarzoneTrace()) return;
  Frame();
  Con() << "you pass by a battlefield, it looks like " << WarringFaction(RollR(2)) << " was victorious\n";
  EndArea();
}

void Trenches() {
  if (!WarzoneTrace()) return;
  Frame();
  const int trench = RollR(6);
  const int end = RollR(3);
  Con() << kTrenches[trench] << kTrenchEnds[end] << "\n";
  // Only the scrapped trenches teach anything; none of them holds loot.
  if (end == 2) XpNote(player_Int);
  EndArea();
}

void Watchtower() {
  if (!WarzoneTrace()) return;
  Frame();
  if (NeitherNomansNorDead()) {
    const std::string army = WarringFaction(Roll(2));
    if (ChoicePrompt({"You find a watchtower, it seems to be occupied by the " + army +
                      ", They seem uninterested in you and let you pass"},
                     {{"1) Attack"}, {"2) Leave"}}) == 1) {
      WatchtowerSoldiers(army);
    }
  } else {
    Con() << "you pass by an abandoned military watchtower\n";
  }
  EndArea();
}

void FalloutShelter() {
  Frame();
  Con() << "You pass by a completely collapsed fallout shelter";
  if (IsSubtype("Titan")) {
    Con() << ", It looks like the shelter was destroyed by a roving titan";
  } else if (IsSubtype("Warzone")) {
    Con() << ", It looks like the shelter was bombed during a battle";
    Con() << " as it bears the markings of " << WarringFaction(RollR(2));
  } else if (IsSubtype("Nomans")) {
    Con() << ", it looks like it was abandoned long before it fell";
  }
  Con() << "\n";
  XpNote(player_Int);
  EndArea();
}

void EggShells() {
  Frame();
  Con() << kEggShells[RollR(12)];
  if (IsSubtype("Titan")) {
    Con() << ", some of them appear to have been eaten by a titan";
  } else if (IsSubtype("Dead")) {
    Con() << ", they are clearly long dead";
  } else if (IsSubtype("Warzone")) {
    Con() << ", part of the patch seems to have been hit by a bomb";
  }
  Con() << "\n";
  XpNote(player_Int);
  EndArea();
}

}  // namespace vh
