/*
 * Expands the header's one state table into both resets.
 */
#include "inventory/state.h"

namespace vh {

void ResetInventoryStart() { VH_INVENTORY_STATE(VH_STATE_START) }
// Only rows marked Reset change, PuffCount among them.
void ResetInventoryDeath() { VH_INVENTORY_STATE(VH_STATE_DEATH) }

}  // namespace vh
