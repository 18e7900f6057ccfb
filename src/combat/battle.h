#pragma once
namespace vh {
// The player's turn-based battle against the opponent record.
void Combat();
// The pit fight between the opponent record and the second fighter.
void NpcCombat();
}  // namespace vh
