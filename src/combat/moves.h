#pragma once
namespace vh {
// Rolls (SpecialAttack 0) or replays the trainer's (SpecialAttack 2) move.
void SpecialMoveGen();
}  // namespace vh
