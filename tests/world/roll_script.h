#pragma once
// Scripted rolls for the exploration tests: seeds the generator so that the
// rolls to come give the results a test needs.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vh::test {

// Seeds the generator so that its next value is exactly `value` (0..32767).
void NextRandIs(int value);

// Seeds the generator so that the next rolls, in order, give these results:
// each pair is {bound n, result} for a roll of n. Fails the test when no seed
// below the search bound fits (keep the product of the bounds modest).
// Returns the seed, so that a test can play the same rolls twice.
unsigned int ScriptRolls(std::initializer_list<std::pair<int, int>> rolls);
// The same for rolls held in a table row.
unsigned int ScriptRolls(const std::vector<std::pair<int, int>>& rolls);
// The same for rolls that come after `before` has run: before is run once
// for every seed tried, so it must roll the same way the game will.
unsigned int ScriptRollsAfter(const std::function<void()>& before, std::initializer_list<std::pair<int, int>> rolls);

}  // namespace vh::test
