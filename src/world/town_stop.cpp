// Dungeon entrances and the town stop: no scene of their own, the dungeon
// generator and the settlement visit do all the showing.
#include "world/town_stop.h"

#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "settlements/town.h"
#include "shell/header.h"
#include "shell/sound_control.h"

namespace vh {

namespace {

// The area is used whether or not the player goes in.
void DungeonEntrance() {
  Cls();
  Menu();
  ForceDungeon = 0;
  DungeonGenerator();
  Region = 0;
  EnterWait();
}

}  // namespace

void EncounterDungeonEntrance12() { DungeonEntrance(); }

void EncounterDungeonEntrance28() { DungeonEntrance(); }

// Only where people live; a visit never uses up an area.
void EncounterTownStop19() {
  if (RegionSubtype == "Nomans" || RegionSubtype == "Dead" || RegionSubtype == "Hellzone") return;
  TownPlay();
  Soundtrack = 3;
  SetSoundtrack();
}

}  // namespace vh
