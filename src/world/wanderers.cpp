// People met wandering the land: the roving herbalist with his plant stall
// (found dead or under attack in a Hellzone), the Waremaster's great
// warehouse store in the City-Ruins, and the wandering bard who plays for
// whoever listens.
#include <string>

#include "combat/battle.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/numbers.h"
#include "player/sound_control.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingAdd;

// ---- roving herbalist ----

// The herbalist's plants and money, gathered from the dead: 1 to Looter + k
// plants (plus Prosperity) and a purse between floor and high.
void GatherPlants(int k, float floor, float high) {
  ShopClosed = 0;
  DropLoot(kPlantLoot, SaturatingAdd(LootRoll(k), Prosperity), [floor, high] { LootMoney(floor, high); });
}

void HerbalistStall() {
  MeetMerchant({.no_guards = 0,
                .loot_type = kPlantLoot,
                .loot_quant = 12,
                .loot_quant_min = 2,
                .money_max = 400.0f,
                .money_min = 50.0f,
                .suffix = " the Herbalist",
                .message = "you spot a scruffy looking man carrying a basket of herbs and plants, he waves and says "
                           "he is a roving herbalist,",
                .multi_divisor = 9101.944});
}

// ---- wandering bard ----

// One song: the bard's notes with the dancing portrait, then the region's
// music again.
void BardSong() {
  Frame();
  AlienDance = 1;
  PlayGuitar();
  RegionMusic();
}

void ListenToTheBard() {
  BardSong();
  if (ChoicePrompt(
          [] {
            Frame();
            Con() << "With the song over the bard thanks you for listening\n";
          },
          {{"1) Encore!"}, {"2) Move on"}}) == 1) {
    BardSong();
  }
}

void AttackTheBard() {
  if (RollR(10) != 1) {
    MakePreset(36);
    Combat();
    return;
  }
  MakePreset(37);
  Combat();
  // A samurai who was fled from is still alive.
  if (Flee == 0) Con() << "With the six string samurai dead you wasteland is a less harmonious place\n";
}

}  // namespace

void RovingHerbalist() {
  if (!ChanceRoll(10)) return;
  if (!IsSubtype("Nomans") && !IsSubtype("Dead") && !IsSubtype("Hellzone")) {
    HerbalistStall();
  } else if (IsSubtype("Hellzone")) {
    Frame();
    HellzoneCaravan(
        "You find the carcass of a herbalist and bits of his guards, it's not certain what killed them but it wasn't "
        "after their goods, they never stood a chance",
        [] { GatherPlants(6, 50.0f, 200.0f + 200.0f * static_cast<float>(Prosperity)); },
        [] { GatherPlants(7, 70.0f, 550.0f + 500.0f * static_cast<float>(Prosperity)); });
  } else {
    Frame();
    Con() << "you pass by an old rotting basket, it smells disgusting\n";
  }
  EndArea();
}

void Waremaster() {
  if (!IsType("City-Ruins") || !NeitherNomansNorDead()) return;
  Frame();
  MeetMerchant({.no_guards = 0,
                .loot_type = kAnyKind,
                .loot_quant = 5,
                .loot_quant_min = 50,
                .money_max = 10000.0f,
                .money_min = 5000.0f,
                .suffix = " the Waremaster",
                .message = "you spot an old ruined warehouse re-purposed into a functional wasteland storefront, "
                           "'come, buy, leave' is spray painted on the front",
                .multi_divisor = 9362.0});
  EndArea();
}

void WanderingBard() {
  if (!NeitherNomansNorDead() || !ChanceRoll(10, 1)) return;
  GenerateAlien = 1;
  Frame();
  // The face is rolled on the first pass only; later passes show it again.
  const int answer = ChoicePrompt(
      [] {
        ShowPortrait();
        Con() << "You come across a travelling wasteland bard he offers to play you a song he has written\n";
      },
      {{"1) Listen to his music"}, {"2) Attack him"}, {"3) Leave"}});
  if (answer == 1) {
    ListenToTheBard();
  } else if (answer == 2) {
    AttackTheBard();
  }
  EndArea();
}

}  // namespace vh
