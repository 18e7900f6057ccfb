#pragma once
// State of world exploration.
#include <string>

#include "core/state_table.h"

namespace vh {

using std::string;

//  type    name              start   at death
#define VH_WORLD_STATE(X)                              \
  X(int,    MeetGod,          0,      Keep)            \
  X(int,    BlackBloodAttack, 0,      Reset)           \
  X(int,    Climb,            0,      Keep)

VH_WORLD_STATE(VH_STATE_DECLARE)

void ResetWorldStart();
void ResetWorldDeath();

}  // namespace vh
