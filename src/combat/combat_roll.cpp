/*
 * Answers each roll from a queue of scripted outcomes while it lasts, and from RollR once it is
 * empty.
 */
#include "combat/combat_roll.h"

#include <deque>

#include "core/roll.h"
#include "core/state.h"

namespace vh {

namespace {
std::deque<int>& Script() {
  static std::deque<int> script;
  return script;
}
}  // namespace

int CombatRoll(int n) {
  if (Script().empty()) return RollR(n);
  int bound = n < 1 ? 1 : n;
  int outcome = Script().front() % bound;
  // The remainder keeps the sign of the outcome: -1 with a bound of 6 stays -1 and becomes 5 here.
  if (outcome < 0) outcome += bound;
  Script().pop_front();
  Randomiser = outcome;
  return outcome;
}

void ScriptCombatRolls(std::vector<int> outcomes) { Script().assign(outcomes.begin(), outcomes.end()); }

int ScriptedRollsLeft() { return static_cast<int>(Script().size()); }

}  // namespace vh
