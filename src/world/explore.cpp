// The exploration loop: one region played pass by pass, each pass one
// encounter number, until the areas are used up or the player takes an exit.
#include "world/explore.h"

#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/state.h"
#include "names/names.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "player/game_over.h"
#include "player/levelling.h"
#include "player/sound_control.h"
#include "steps/encounter_steps.h"
#include "steps/pass_names.h"
#include "world/encounter_table.h"
#include "world/explore_loop.h"

namespace vh {

void RegionEntryEffects() {
  if (Joyous == 1) {
    if (RegionLevel > 1) {
      // The header shows the level before the change.
      Frame();
      Con() << "[Your Joyous Presence shows, the region level drops by 1]\n";
      --RegionLevel;
      KeyWait();
    }
  } else if (Fearsome == 1) {
    if (RegionLevel < 9) {
      Frame();
      ++RegionLevel;
      KeyWait();
    }
  }
}

int DrawEncounterNumber() {
  RollR(168);
  if (RegionType == "Mountains" && RegionSize / 2 == RegionExplored) Randomiser = 94;
  if (RegionSubtype == "Nomans" || RegionSubtype == "Dead") {
    FactType1 = 0;
    FactType2 = 0;
    FactType3 = 0;
  }
  if (RegionSubtype == "Stormy") {
    const int storm_randomiser = Roll(15);
    if (storm_randomiser == 0) Randomiser = 154;
  }
  if (ForceEncounter == 1) {
    Cls();
    Con() << Dashes(72) << "\n";
    Con() << "DEVMODE : Please enter a number between 0 and 167 to force an encounter\n";
    Con() << Dashes(72) << "\n";
    Randomiser = NumberPrompt(0, 167);
  }
  return Randomiser;
}

void RegionLevelUps() {
  if (xp < reqxp) return;
  while (xp >= reqxp) {
    platform::PlaySound("Music\\Sounds\\levelup.wav", platform::PlayMode::kOneShot);
    xp -= reqxp;
    reqxp = platform::SaturatingMul(reqxp, 2);
    ++player_Level;
    PerkMenu();
  }
  SetSoundtrack();
  Cls();
}

void RegionEnd() {
  Cls();
  Title();
  Separator();
  if (RegionFlee == 1) {
    RegionFlee = 0;
    Con() << RegionName << " you leave the region!\n";
    KeyWait();
    RegionExplored = 0;
    if (RegionCount == 1) {
      RegionVisit = PlayerName + " escaped from " + RegionName + " into";
    } else {
      RegionVisit += ", from there he fled into";
    }
  } else {
    Con() << RegionName << " Region has been cleared!\n";
    XpNote(player_Int * 10LL + static_cast<long long>(RegionSize) * RegionLevel * player_Level);
    KeyWait();
    RegionExplored = 0;
    ++RegionCount;
    if (RegionCount == 1) {
      RegionVisit = PlayerName + " travelled through " + RegionName + " into";
    } else {
      RegionVisit += ", from there he passed into";
    }
  }
  Region = 0;
  RegionLevelUps();
}

void LoopTail() {
  if (Region == 0) {
    ++RegionExplored;
    ++AreaCount;
  }
  // Before the region end, whose level-up could otherwise heal a dead player.
  if (player_Hp < 1) GameOver();
  if (RegionExplored < RegionSize) {
    Region = 1;
    return;
  }
  RegionEnd();
}

void ExplorationPass() {
  MerchantMoney = 0.0f;
  EncounterPop = 0;
  // A titan set up and never fought, or a surrender offer left standing,
  // would otherwise turn a later fight into a boss fight or a gang fight.
  Op_Boss = 0;
  Op_Raider = 0;
  Names grave;
  PassNames names(nullptr, &grave);
  RunEncounter(DrawEncounterNumber());
  LoopTail();
}

void Explore() {
  Names alientest;
  PassNames names(&alientest, nullptr);
  if (RegionExplored == 0) RegionEntryEffects();
  while (Region == 1) ExplorationPass();
}

}  // namespace vh
