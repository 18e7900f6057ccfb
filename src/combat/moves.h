#pragma once
namespace vh {
// Rolls a new move (SpecialAttack 0), recomputes the learnt move (1, with
// its health cost and pMoveDam) or the trainer's move (2).
void SpecialMoveGen();
}  // namespace vh
