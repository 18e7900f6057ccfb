// Dungeon entrances and the town stop: no scene of their own, the dungeon
// generator and the settlement visit do all the showing.
#include "world/town_stop.h"

#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "player/header.h"
#include "settlements/town.h"
#include "steps/encounter_steps.h"

namespace vh {

// The area is used whether or not the player goes in.
void DungeonEntrance() {
  Cls();
  Menu();
  ForceDungeon = 0;
  DungeonGenerator();
  Region = 0;
  EnterWait();
}

// Only where people live; a visit never uses up an area.
void TownStop() {
  if (!PeopledRegion()) return;
  TownPlay();
  RegionMusic();
}

}  // namespace vh
