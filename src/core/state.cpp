/*
 * Expands the joined state table twice, once into assignments of every start value and once into
 * assignments for the rows marked Reset, so a new row needs no edit here.
 */
#include "core/state.h"

namespace vh {

void ResetShellStart() { VH_SHELL_STATE(VH_STATE_START) }
// The last column is pasted onto VH_STATE_DEATH_ to choose a macro: a Reset row becomes an
// assignment such as player_Hp = 100, and a Keep row such as SkillPoints expands to nothing.
void ResetShellDeath() { VH_SHELL_STATE(VH_STATE_DEATH) }

}  // namespace vh
