// Crater and titan encounters: the crater rock and what lives in it, the
// titans of Titan regions, and the old pillar that stands anywhere.
#include <string>

#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/mutation.h"
#include "player/sound_control.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

// Kinds handed to MakeCreature: the titan skull's hive picks one of the first two, and the horde
// at the old pillar is made of the third.
constexpr int kFlyKind = 15;
constexpr int kWaspKind = 16;
constexpr int kWalkingCorpseKind = 82;

// Gate of the encounters that need a Titan region; when it fails they return before drawing
// anything or using the area. OldPillar doesn't use it, since it has an outcome for other regions
// too.
bool TitanLand() { return IsSubtype("Titan"); }

//  upgrade                           name            agi str hp  xp  boss  replace
constexpr TitanUpgrade kWoundedTitan {" Titan",       10, 10,  5, 30, true, false};
constexpr TitanUpgrade kTitanKing    {" Titan King",  16, 16, 32, 32, true, false};
// The only one here with replace set, so its name has no leading space: it stands alone instead of
// following the generated creature's name.
constexpr TitanUpgrade kCraterTitan  {"Crater Titan", 11, 11, 22, 35, true, true};

// One line of the crater rock, and the area is used.
void CraterLine(const char* text) {
  // Outside the craters this returns before Frame and EndArea, so nothing is drawn and the area
  // stays unused.
  if (!IsType("Craters")) return;
  Frame();
  Con() << text << "\n";
  EndArea();
}

// ---- the acid puddle ----

const char* const kAcidPuddle =
    "You pass over a chunk of crater rock not noticing a highly acidic puddle of liquid inside it, ";

// ---- the dancing titan ----

constexpr int kTuneNotes = 13;
// Thirteen notes of 1 to 29 sum to between 13 and 377, so this total needs very low notes: twelve
// 2s and a single 1 make exactly 25.
constexpr int kPleasingSum = 25;

// Note n of the tune plays guitar file n + 1; the last note wraps to the first.
std::string GuitarNoteFile(int note) {
  // Note 1 plays G2 and note 28 plays G29; without the wrap, note 29 would ask for G30 and G1
  // would never be heard.
  return "Music\\Guitar\\G" + std::to_string(note == 29 ? 1 : note + 1) + ".wav";
}

// Thirteen notes, each a number prompt of its own; the count and the sum are
// locals, since the header drawn between notes may change the shared scratch.
int PlayTheTune() {
  PlaySync("Music\\Sounds\\lockpick.wav");
  int sum = 0;
  for (int notes_left = kTuneNotes; notes_left > 0; --notes_left) {
    Frame();
    Con() << "you pull out your guitar and begin to play to the beast " << notes_left << " notes left\n";
    Con() << "ENTER 1-29) Play a sound\n";
    const int note = NumberPrompt(1, 29, "[ERROR: PLEASE ENTER BETWEEN 1 AND 29]");
    Randomiser = note;
    sum += note;
    PlaySync(GuitarNoteFile(note));
  }
  // Called once the last note is in, not between notes. The Frame after it gives the caller a
  // fresh screen for the titan's reaction.
  RegionMusic();
  Frame();
  return sum;
}

// ---- the old pillar ----

void HellzoneHorde() {
  // Running away needs no roll and always works; the corpses are made and counted only if the
  // player stays.
  if (ChoicePrompt({"You find an old pillar protruding from the ground, it's soaked in blood and surrounded by "
                    "corpses, before you can do anything you notice the corpses aren't dead"},
                   {{"1) Stay and fight"}, {"2) Run away"}}) != 1) {
    Frame();
    Con() << "You manage to run away from the horde\n";
    KeyWait();
    return;
  }
  MakeCreature(kWalkingCorpseKind);
  const int corpses = Roll(10) + 5;
  if (GroupFight(corpses)) {
    // Keeps this win from taking the region below level 1: at level 2 it drops to 1, at level 1
    // the player just rests.
    if (RegionLevel == 1) {
      Con() << "With the horde dead you rest for a moment before moving on\n";
    } else {
      Con() << "With the horde dead " << RegionName << " is now safer\n";
      Note("-1 Region Level");
      --RegionLevel;
    }
  }
  // Reached after a won fight and a lost one alike.
  KeyWait();
}

void SleepingTitan() {
  // The titan is made and upgraded before the prompt because the question already quotes Op_Name.
  MonsterGenerator();
  ApplyTitanUpgrade(kTitan);
  if (ChoicePrompt({"You find an old pillar protruding from the ground, there is a large sleeping " + Op_Name +
                    " resting at the foot of it guarding what seems to be a shipment of food"},
                   {{"1) Attack it"}, {"2) Run away"}}) != 1) {
    Frame();
    Con() << "You run away without the " << Op_Name << " even noticing you\n";
    KeyWait();
    return;
  }
  Combat();
  // Flee is read straight after the fight: a player who ran gets neither the shipment text nor the
  // food.
  if (Flee != 0) return;
  // One time in ten the crate is empty and the win brings no food.
  if (RollR(10) == 0) {
    Con() << "you get closer but see that the " << Op_Name
          << " has gorged itself on the shipment food leaving nothing but an empty crate\n";
    return;
  }
  Con() << "With the " << Op_Name << " dead you check the shipment, it seems as though the " << Op_Name
        << " has already been eating some of the shipment but there are still several untapped crates\n";
  KeyWait();
  LootSame = 1;
  // Looter widens the roll and leaves the 15 on top as it is: with Looter at 5 this is Roll(30) +
  // 15.
  DropLoot(kFoodLoot, Roll(platform::SaturatingAdd(Looter, 25)) + 15);
}

}  // namespace

// No region check here or in the four that follow, since CraterLine makes it for them.
void ScorchedCraterRock() { CraterLine("You wander along the charred crater rock"); }

void ScorchedRuins() {
  CraterLine("You notice some scorched ruins, the building is barely distinguishable from the crater rock");
}

void CharredRemains() { CraterLine("You notice some charred remains, they are now nothing but ash"); }

void ScrappedMine() {
  CraterLine("You pass by what seems to be a crater rock abandoned mining operation, it's long since been scrapped");
}

void InnerCrater() { CraterLine("You pass over a small inner-crater and continue on"); }

void CraterBeast() {
  if (!IsType("Craters") || IsSubtype("Dead")) return;
  Frame();
  Con() << "You pass along the crater until something charges at you, it's a Crater Beast\n";
  KeyWait();
  MakeNonHuman();
  // Only the name is overwritten, and only after MakeNonHuman has set its own; the rest of the
  // creature stays as generated.
  Op_Name = "Crater Beast";
  Combat();
  EndArea();
}

// The puddle never uses its area and has no Enter wait: the next pass follows
// at once, and a fatal burn is taken by the pass's death check.
void AcidPuddle() {
  if (!IsType("Craters")) return;
  Frame();
  const int roll = RollR(10);
  // Of the ten results, 9 mutates the player, 5 to 8 burn, and 0 to 4 do no harm and give
  // experience.
  if (roll == 9) {
    Con() << kAcidPuddle
          << "you manage to quickly slip out of it but you feel strange, you also realise that the liquid was nuclear "
             "waste\n";
    Vial = Roll(5) + 1;
    MutateMenu();
  } else if (roll >= 5) {
    // The loss comes first because the text depends on what is left: from 21 HP the player slips
    // out with 1, from 20 the death text is shown. The HP note follows in both cases.
    LoseHp(20);
    if (player_Hp > 0) {
      Con() << kAcidPuddle << "your feet burn but you manage to slip out before any more damage is done\n";
    } else {
      Con() << kAcidPuddle
            << "your feet burn and you fall to your knees paralysed by the pain, it's not long before you die\n";
    }
    Con() << "[-20 HP]\n";
  } else {
    Con() << kAcidPuddle << "upon closer inspection you realise it is some kind of acidic toxic waste\n";
    XpNote(player_Int);
  }
}

void CraterTitan() {
  // All three conditions must hold; at level 7 the call returns with the area unused.
  if (!IsType("Craters") || RegionLevel < 8 || IsSubtype("Dead")) return;
  Frame();
  TitanCharges(kCraterTitan, "You hear sounds and out from the depths a ", platform::SaturatingAdd(Looter, 12));
  EndArea();
}

// No fight and no choice: passing the pile is enough to lower the region's level.
void DeadCraterBeasts() {
  if (!IsType("Craters")) return;
  Frame();
  Con() << "You find a pile of dead Crater Beasts, looks like someone's been hunting them\n";
  LowerRegionLevel(2);
  EndArea();
}

void TitanPack() {
  if (!TitanLand()) return;
  Frame();
  EncounterPop = Roll(2) + 2;
  Con() << "You are spotted by a pack of " << EncounterPop << " Titans, they charge forth\n";
  KeyWait();
  // Every titan of the pack is a creature of its own; each one killed adds 10
  // items to what they carried, and a flight passes one by.
  int pile = 0;
  const bool last_won = FightEachAfresh(
      EncounterPop,
      [] {
        MonsterGenerator();
        // Needed for every member, as the generator makes an ordinary creature each time.
        ApplyTitanUpgrade(kTitan);
      },
      [&pile] { pile += 10; });
  if (last_won) {
    Con() << "With the Titans out of the way you notice they were carrying a large crate full of loot they had "
             "pillaged from a nearby settlement\n";
    KeyWait();
    // Paid only if the last titan was beaten. In a pack of three with one passed by in flight and
    // the last one killed, the pile is 20, and Looter at 5 makes it 25; if the last fight isn't
    // won, the whole pile is lost.
    DropLoot(kAnyKind, platform::SaturatingAdd(pile, Looter));
  }
  EndArea();
}

void DancingTitan() {
  if (!TitanLand()) return;
  Frame();
  MonsterGenerator();
  ApplyTitanUpgrade(kTitan);
  Con() << "You pass a dancing " << Op_Name << ", upon seeing you it's dancing\n";
  // Stays 1 for a player who isn't a bard, who gets no menu and goes straight to the fight.
  int answer = 1;
  if (Bard == 1) {
    PrintOptions({{"1) Attack him"}, {"2) Play him some music [Bard]", true}});
    answer = NumberPrompt(1, 2, "[ERROR: PLEASE ENTER BETWEEN 1 AND 2]");
    Randomiser = answer;
  } else {
    KeyWait();
  }
  if (answer == 1) {
    // The tune is played inside this test, so only after answer 2. The sum must match exactly: 24
    // or 26 angers the titan as much as any other total.
    Combat();
  } else if (PlayTheTune() == kPleasingSum) {
    Con() << "the " << Op_Name << " Laughs and continues to dance as you move on\n";
    XpNote(IntTimes(150));
    KeyWait();
  } else {
    Con() << "the " << Op_Name << " is not amused by you\n";
    KeyWait();
    Combat();
  }
  EndArea();
}

void WoundedTitan() {
  if (!TitanLand()) return;
  MonsterGenerator();
  ApplyTitanUpgrade(kWoundedTitan);
  Frame();
  // Avoiding it needs no roll and prints nothing more; the area is simply used up.
  if (ChoicePrompt({"You see two titan's fighting, then the " + Op_Name +
                    " gets the upperhand killing its opponent, however it is badly wounded"},
                   {{"1) Attack it"}, {"2) Avoid it"}}) == 1) {
    Con() << "the " << Op_Name << " readies itself to defend against you\n";
    KeyWait();
    Combat();
  }
  EndArea();
}

void TitanKing() {
  if (!TitanLand()) return;
  MonsterGenerator();
  ApplyTitanUpgrade(kTitanKing);
  Frame();
  // Here attacking is option 2, the reverse of the other titan prompts, hence the test against 2.
  if (ChoicePrompt({"You notice a Titan larger than the others, it is a " + Op_Name},
                   {{"1) Try to Avoid it"}, {"2) Attack it"}}) == 2) {
    Combat();
  } else if (RollR(3) != 0) {
    Con() << "you manage to flee\n";
    KeyWait();
  } else {
    Con() << "you try to flee but it's no use, the " << Op_Name << " charges forth\n";
    KeyWait();
    Combat();
  }
  EndArea();
}

void OldPillar() {
  // Rolled before anything is drawn, so a failed chance leaves the area unused. The region's
  // subtype then decides what waits at the pillar.
  if (!ChanceRoll(10)) return;
  Frame();
  if (IsSubtype("Hellzone")) {
    HellzoneHorde();
  } else if (IsSubtype("Titan")) {
    SleepingTitan();
  } else {
    Con() << "You find an old white pillar protruding from the ground high up into the sky, you are awed by how it "
             "still stands and observe it for a moment before moving on\n";
    XpNote(player_Int);
  }
  EndArea();
}

void TitanSkullHive() {
  if (!TitanLand()) return;
  Frame();
  const int swarm = Roll(6) + 4;
  // An even choice of fly or wasp, made once for the whole swarm and before the text, which needs
  // Op_Name.
  MakeCreature(RollR(2) == 0 ? kFlyKind : kWaspKind);
  Con() << "You pass by a rotting Titan skull, it seems to be host to a hive of " << swarm << " " << Op_Name
        << "'s who swarm out and rush at you\n";
  KeyWait();
  GroupFight(swarm);
  EndArea();
}

}  // namespace vh
