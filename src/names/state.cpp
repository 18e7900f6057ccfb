/*
 * Expands the shared names table once for each reset function.
 */
#include "names/state.h"

namespace vh {

void ResetNamesStart() { VH_NAMES_STATE(VH_STATE_START) }
void ResetNamesDeath() { VH_NAMES_STATE(VH_STATE_DEATH) }

}  // namespace vh
