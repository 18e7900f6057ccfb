/*
 * Expands one state table into resets for start and death.
 */
#include "world/state.h"

namespace vh {

void ResetWorldStart() { VH_WORLD_STATE(VH_STATE_START) }
void ResetWorldDeath() { VH_WORLD_STATE(VH_STATE_DEATH) }

}  // namespace vh
