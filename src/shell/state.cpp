/*
 * Puts the shared state back to its start or death values: one list, VH_SHELL_STATE, is expanded
 * with a different macro for each, and the other folders' resets follow in the same order.
 */
#include "shell/state.h"

#include "combat/state.h"
#include "inventory/state.h"
#include "items/state.h"
#include "names/state.h"
#include "settlements/state.h"
#include "world/state.h"

namespace vh {

void ResetShellStart() { VH_SHELL_STATE(VH_STATE_START) }
void ResetShellDeath() { VH_SHELL_STATE(VH_STATE_DEATH) }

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
