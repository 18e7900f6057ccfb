/*
 * Fans a reset out to the same seven subsystems in the same order, once for start values and once
 * for death values; a new subsystem needs its call in both lists.
 */
#include "player/game_reset.h"

#include "combat/state.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "names/state.h"
#include "settlements/state.h"
#include "world/state.h"

namespace vh {

void ResetToStart() {
  ResetShellStart();
  ResetNamesStart();
  ResetItemsStart();
  ResetCombatStart();
  ResetInventoryStart();
  ResetSettlementsStart();
  ResetWorldStart();
}

void ResetDeathValues() {
  ResetShellDeath();
  ResetNamesDeath();
  ResetItemsDeath();
  ResetCombatDeath();
  ResetInventoryDeath();
  ResetSettlementsDeath();
  ResetWorldDeath();
}

}  // namespace vh
