#pragma once
// Every roll of the game goes through these.
namespace vh {

// A roll of n: the generator's next value modulo n, 0 to n - 1. A bound below
// 1 counts as 1 (the roll is 0), so no roll ever divides by zero.
int Roll(int n);
// A roll of n kept in Randomiser, as most of the game's rolls are.
int RollR(int n);
// A money roll: low + value / (32767 / (high - low)) in floating point; a
// purse whose high is at or below low is low.
float MoneyRoll(float low, float high);

}  // namespace vh
