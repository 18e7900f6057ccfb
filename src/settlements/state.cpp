/*
 * Both resets expand the joined table, so rows added there are covered here.
 */
#include "settlements/state.h"

namespace vh {

void ResetSettlementsStart() { VH_SETTLEMENTS_STATE(VH_STATE_START) }
void ResetSettlementsDeath() { VH_SETTLEMENTS_STATE(VH_STATE_DEATH) }

}  // namespace vh
