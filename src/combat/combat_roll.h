#pragma once
// The rolls of the creature generator, the named characters, the special
// moves, the battles and the locks. Each is the game's roll of n kept in
// Randomiser; tests may script the outcomes instead, so that a strike or a
// creature can be set up roll by roll.
#include <vector>

namespace vh {

// A roll of n (0 to n - 1, a bound below 1 counts as 1), left in Randomiser.
int CombatRoll(int n);

// Test seam: the next rolls give these outcomes (each taken modulo its
// bound); once they are used up the generator rolls again.
void ScriptCombatRolls(std::vector<int> outcomes);
// Outcomes of the script not used yet.
int ScriptedRollsLeft();

}  // namespace vh
