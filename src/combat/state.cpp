/*
 * Expands the combat state table into its two reset functions.
 */
#include "combat/state.h"

namespace vh {

void ResetCombatStart() { VH_COMBAT_STATE(VH_STATE_START) }
void ResetCombatDeath() { VH_COMBAT_STATE(VH_STATE_DEATH) }

}  // namespace vh
