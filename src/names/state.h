/*
 * Keeps the name and portrait variables in one macro list, which takes another macro and applies
 * it to each row. The same rows thus give the declarations here and both resets.
 */
#pragma once
// State of names and portraits that outlives a Names object.
#include <string>

#include "core/state_table.h"

namespace vh {

using std::string;

//  type    name             start   at death
#define VH_NAMES_STATE(X)                             \
  X(int,    NpcGender,       0,      Keep)            \
  X(string, T_Name,          "",     Keep)            \
  X(string, T_PopName,       "",     Keep)            \
  X(int,    AlienHurt,       0,      Keep)            \
  X(int,    AlienFight,      0,      Keep)            \
  X(int,    AlienDance,      0,      Keep)            \
  X(int,    AlienMutant,     0,      Keep)            \
  X(int,    alienLayer1,     0,      Keep)            \
  X(int,    alienLayer2,     0,      Keep)            \
  X(int,    alienLayer3,     0,      Keep)            \
  X(int,    alienLayer4,     0,      Keep)            \
  X(int,    alienLayer5,     0,      Keep)            \
  X(int,    alienLayer6,     0,      Keep)            \
  X(int,    alienLayer7,     0,      Keep)

// A row added to the list reaches this expansion and both resets without further edits.
VH_NAMES_STATE(VH_STATE_DECLARE)

void ResetNamesStart();
// Works from the last column, which is Keep in every row.
void ResetNamesDeath();

}  // namespace vh
