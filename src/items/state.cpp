/*
 * Expands the items variable table with the start and death macros.
 */
#include "items/state.h"

namespace vh {

void ResetItemsStart() { VH_ITEMS_STATE(VH_STATE_START) }
void ResetItemsDeath() { VH_ITEMS_STATE(VH_STATE_DEATH) }

}  // namespace vh
