/*
 * Turns values from the platform generator into bounded integers and money amounts. RollR goes
 * through Roll and leaves its result in the shared Randomiser, while Roll and MoneyRoll leave that
 * variable alone.
 */
#include "core/roll.h"

#include "core/state.h"
#include "platform/random.h"

namespace vh {

int Roll(int n) {
  if (n < 1) n = 1;
  return platform::Rand() % n;
}

int RollR(int n) {
  Randomiser = n;
  Randomiser = Roll(Randomiser);
  return Randomiser;
}

// Both ends can come up. From 10 to 20 the divisor is 32767 / 10 = 3276.7, so a value of 0 gives
// 10 and 32767 gives 20. When high is at or below low, no value is drawn from the generator.
float MoneyRoll(float low, float high) {
  if (high <= low) return low;
  float value = static_cast<float>(platform::Rand());
  return low + value / (static_cast<float>(platform::kRandMax) / (high - low));
}

}  // namespace vh
