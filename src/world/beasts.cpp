// Beasts, titans and signs of danger: the encounters that move the region's
// danger level, or pit the player against what makes it dangerous.
#include <string>

#include "combat/battle.h"
#include "combat/creature_table.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/numbers.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

// The walking corpses of a Hellzone battlefield, one after another with no
// clear between them.
void RisingHorde() {
  Con() << "You find the remnants of a bloody battle between two raider gangs, there is something eerie about the "
           "battlefield.\n";
  KeyWait();
  Con() << "your suspicions were correct and the corpses begin rising and then charge at you\n";
  // The raider prefix has to follow MakeCreature, because the generator fills the opponent record,
  // its name included. GroupFight then copies that record, so the prefix reaches the whole horde.
  MakeCreature(kWalkingCorpseKind);
  Op_Name = "Raider " + Op_Name;
  // Roll counts from 0, so this gives 6 to 17 corpses.
  const int corpses = Roll(12) + 6;
  // GroupFight reports the last fight alone: a player who fled from some corpses but beat the
  // final one still gets the closing text.
  if (GroupFight(corpses, false)) {
    Con() << "you return the field of walking corpses to the ground and move on leaving the carnage for the vharne to "
             "clear up\n";
    KeyWait();
  }
}

// The gang fight of the raider band; a beaten band makes the region safer.
void BanditGang() {
  // The size is passed as a function because GangFight calls it once the raider is made, which
  // keeps the order of the rolls. It gives 2 to 7 raiders. Fleeing from the last fight leaves the
  // region's level as it was.
  if (!GangFight([] { return Roll(6) + 2; })) return;
  Con() << "With the bandits dead " << RegionName << " is now safer\n";
  Note("-1 Region Level");
  // Lowered by hand rather than through LowerRegionLevel, so the note comes without any
  // experience. There is no floor here: it relies on RaiderBand turning away levels below 3, so a
  // gang beaten at level 3 leaves level 2.
  --RegionLevel;
}

void BanditsSpotYou() {
  Con() << "You encounter a roving group of bandits who's eyes light up when they spot you\n";
  KeyWait();
  BanditGang();
}

// The levels 3 and 4 form of the raider band. Without raider blood the player meets a whole gang
// instead; with it, one roll in three (a 2) lets him choose between attacking and passing, and the
// other two bring the fight at once.
void LoneRaider() {
  MakePlainRaider();
  Frame();
  if (RaiderBlood != 1) {
    BanditsSpotYou();
    return;
  }
  if (RollR(3) == 2) {
    const int choice = ChoicePrompt(
        {"You encounter a lone " + Op_Name + ", he seems recognise you as a raider and lets you walk past him"},
        {{"1) Attack him"}, {"2) Move on"}});
    if (choice == 1) {
      // Flee is not looked at after this fight: won or fled, the encounter goes on to EndArea in
      // RaiderBand.
      Combat();
    } else {
      Con() << "you walk past the " << Op_Name << " and continue on into the vharne\n";
      XpNote(IntTimes(10));
      KeyWait();
    }
    return;
  }
  Con() << "You encounter a lone " << Op_Name
        << ", he seems recognise you as a raider, though as he gets nearer you can tell by the look of him that he is "
           "about to attack\n";
  KeyWait();
  Combat();
}

void RaiderBandAtLevelFive() {
  Frame();
  if (RaiderBlood != 1) {
    BanditsSpotYou();
    return;
  }
  // The line is left open, with a trailing blank, because the roll below decides how the sentence
  // ends: with the raiders' charge, or with the first line of the choice prompt.
  Con() << "You encounter a roving group of bandits, they recognise you as a raider ";
  if (RollR(3) != 2) {
    Con() << "however they still charge at you, It's a dog eat dog world.\n";
    KeyWait();
    BanditGang();
    return;
  }
  const int choice = ChoicePrompt({"and let you pass while cautiously warning you to keep your distance."},
                                  {{"1) Attack them"}, {"2) Pass by"}});
  // Clears the prompt away before the outcome is told. The choice sits in a local, so it does not
  // depend on what Randomiser holds by then.
  Frame();
  if (choice == 1) {
    Con() << "Seeing your charge at them, they ready themselves and rush forward\n";
    KeyWait();
    BanditGang();
  } else {
    Con() << "You pass the bandits as the cautiously watch you nervously\n";
    XpNote(IntTimes(10));
  }
}

}  // namespace

void BattleRemnants() {
  Frame();
  // Titan regions reach the crushed corpses too (the fifth roll).
  const int roll = RollR(IsSubtype("Titan") ? 5 : 3);
  switch (roll) {
    case 0:
      // In a Hellzone the roll of 0 becomes the rising corpses, and this branch leaves the danger
      // level alone.
      if (IsSubtype("Hellzone")) {
        RisingHorde();
        break;
      }
      Con()
          << "You find the remnants of a bloody battle between two raider gangs, one in red and one in blue. There is "
             "no distinguishable victor in the battle.\n";
      // At level 1 there is no step down to take, so this find then pays no experience either.
      LowerRegionLevel(2);
      break;
    case 1:
      Con() << "You find the remnants of a bloody battle, there is a pile of corpses that mostly seem to be of the "
               "same gang of raiders.\n";
      LowerRegionLevel(2);
      break;
    case 2:
      Con() << "You find the remnants of a bloody battle, you cannot tell much about the belligerents as all of the "
               "corpses have been charred.\n";
      XpNote(IntTimes(2));
      break;
    case 3:
      Con() << "You find the remnants of a bloody battle, all that remains are several streams of blood and guts, but "
               "strangely, no corpses\n";
      XpNote(IntTimes(3));
      break;
    default:
      Con() << "You find the remnants of a bloody battle, all that remains are several crushed and half crushed "
               "corpses of raiders and bandits, this was no doubt the work of a titan.\n";
      XpNote(IntTimes(3));
      break;
  }
  EndArea();
}

void DistantExplosion() {
  Frame();
  Con() << "You hear an explosion in the distance\n";
  // Rolls of 0 and 1 out of 0 to 4 calm the region, so the explosion raises the danger three times
  // in five.
  if (RollR(5) <= 1) {
    LowerRegionLevel(2);
  } else {
    RaiseRegionLevel(2);
  }
  EndArea();
}

void DistantRoar() {
  Frame();
  Con() << "You hear a roar in the distance\n";
  // Level 9 counts as titan land in its own right, since the level could not rise further there. A
  // "Dead" region is kept out below even at 9, where RaiseRegionLevel then does nothing and the
  // roar stays a bare line.
  const bool titan_land = IsSubtype("Hellzone") || IsSubtype("Titan") || RegionLevel == 9;
  if (titan_land && !IsSubtype("Dead")) {
    // The generator must run before the upgrade, which alters the record it fills, and both must
    // run before the text that prints Op_Name.
    MakeNonHuman();
    ApplyTitanUpgrade(IsSubtype("Hellzone") ? kHellzoneTitan : kTitan);
    KeyWait();
    Con() << "Soon you notice where the roar came from as you see " << Op_Name << " charging right for you\n";
    Combat();
    if (Flee == 0) Con() << "The " << Op_Name << " is now dead\n";
  } else {
    RaiseRegionLevel(2);
  }
  EndArea();
}

void RaiderBand() {
  // Turned away before anything is drawn, so the area stays unused. Levels 3 and 4 go to the lone
  // raider, 5 and up to the band.
  if (!NeitherNomansNorDead() || RegionLevel < 3) return;
  if (RegionLevel <= 4) {
    LoneRaider();
  } else {
    RaiderBandAtLevelFive();
  }
  EndArea();
}

void WaspNest() {
  if (RegionLevel < 2) return;
  Frame();
  if (IsSubtype("Dead")) {
    Con() << "you find the dusty and brittle remains of an overgrown wasps nest\n";
    XpNote(player_Int);
  } else {
    // Gives 3 to 7 wasps. The number is kept in a local because both the text and the group fight
    // need the same one.
    const int wasps = Roll(5) + 3;
    MakeCreature(kWaspKind);
    Con() << "You hear a strange sound, cautiously you approach but it's too late, you have encountered a wasps nest "
             "with "
          << wasps << " " << Op_Name << "'s shooting out to meet you\n";
    KeyWait();
    GroupFight(wasps);
  }
  EndArea();
}

namespace {

//  upgrade                          name              agi str hp  xp  boss  replace
constexpr TitanUpgrade kGrandTitan  {" Grand-Titan",   30, 30, 50, 50, true, false};
// Below the Grand-Titan in agility, strength and health, yet worth more experience: 60 against 50.
// The suffixes start with a blank because they are appended to the creature's own name.
constexpr TitanUpgrade kGoliathTitan{" Goliath Titan", 20, 20, 40, 60, true, false};
constexpr TitanUpgrade kGoliath     {" Goliath",       15, 15, 30, 45, true, false};

}  // namespace

// Unlike GoliathEncounter, this one has something to show in a "Dead" region: the skull, which
// pays Int experience and uses up the area. The Hellzone titan is much stronger than the plain one
// but carries a crate of the same size.
void LevelNineTitan() {
  if (RegionLevel != 9) return;
  Frame();
  if (IsSubtype("Dead")) {
    Con() << "you pass by a massive skull that likely belonged to a titan... whatever killed it is long gone\n";
    XpNote(player_Int);
  } else if (IsSubtype("Hellzone")) {
    TitanCharges(kGrandTitan, "You hear loud sounds as the land begins to tremble and then out from the shadows a ",
                 platform::SaturatingAdd(Looter, 10));
  } else {
    TitanCharges(kTitan, "You hear sounds and out from the shadows a ", platform::SaturatingAdd(Looter, 10));
  }
  EndArea();
}

namespace {

// The upgrade is held by reference, so a row must name an object that outlives it, as the
// namespace-scope constants do; a temporary would leave it dangling.
struct GoliathRow {
  const TitanUpgrade& upgrade;
  const char* opening;
  int crate;  // items in the crate beyond Looter
};

//                                upgrade        opening line                                                     crate
const GoliathRow kGoliathTitanRow{kGoliathTitan, "You hear distant tremors but before you know it you see him, ", 20};
const GoliathRow kGoliathRow{kGoliath, "You hear sounds and out from the shadows and a rumble in the distance, ", 15};

void GoliathEncounter(const GoliathRow& row) {
  if (RegionLevel != 9 || IsSubtype("Dead")) return;
  Frame();
  // With Looter 3 the Goliath Titan's crate holds 23 items and the Goliath's 18. The sum
  // saturates, so a huge Looter cannot wrap round to a negative count.
  TitanCharges(row.upgrade, row.opening, platform::SaturatingAdd(Looter, row.crate));
  EndArea();
}

}  // namespace

void GoliathTitan() { GoliathEncounter(kGoliathTitanRow); }
void Goliath() { GoliathEncounter(kGoliathRow); }

}  // namespace vh
