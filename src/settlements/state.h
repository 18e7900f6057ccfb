#pragma once
// State of settlements and factions.
#include <string>

#include "shell/state_table.h"

namespace vh {

using std::string;

//  type    name             start   at death
#define VH_SETTLEMENTS_STATE(X)                       \
  X(int,    CultDungeon,     0,      Reset)

VH_SETTLEMENTS_STATE(VH_STATE_DECLARE)

void ResetSettlementsStart();
void ResetSettlementsDeath();

}  // namespace vh
