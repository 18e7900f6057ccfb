/*
 * Seeds the game's generator so that its coming rolls are known. One route steps the generator
 * backwards from the wanted value; the others try seeds from 0 upwards until the rolls fit.
 * ScriptRolls searches on its own copy of the generator's step, which must agree with
 * platform::Rand, while ScriptRollsAfter draws from the real one.
 */
#include "world/roll_script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/random.h"

namespace vh::test {

namespace {
constexpr std::uint32_t kMul = 214013u;
constexpr std::uint32_t kAdd = 2531011u;

// The inverse of the multiplier modulo 2^32 (Newton's iteration).
constexpr std::uint32_t Inverse(std::uint32_t a) {
  std::uint32_t x = a;
  // An odd a is its own inverse modulo 8, so x starts with 3 right bits and each round doubles
  // them: 6, 12, 24, then all 32.
  for (int n = 0; n < 5; ++n) x *= 2u - a * x;
  return x;
}
static_assert(Inverse(kMul) * kMul == 1u);

int ValueOf(std::uint32_t& state) {
  state = state * kMul + kAdd;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

// Whether the values `next` gives, one a roll, make the wanted rolls.
template <typename Rolls, typename Next>
bool Fits(const Rolls& wanted, Next next) {
  for (const auto& [bound, result] : wanted) {
    if (next() % bound != result) return false;
  }
  return true;
}

unsigned int Seeded(unsigned int seed) {
  platform::Srand(seed);
  return seed;
}
}  // namespace

void NextRandIs(int value) {
  const std::uint32_t next = static_cast<std::uint32_t>(value) << 16;
  platform::Srand((next - kAdd) * Inverse(kMul));
}

unsigned int ScriptRolls(std::initializer_list<std::pair<int, int>> rolls) {
  return ScriptRolls(std::vector<std::pair<int, int>>(rolls));
}

unsigned int ScriptRolls(const std::vector<std::pair<int, int>>& wanted) {
  for (std::uint32_t seed = 0; seed < 50'000'000u; ++seed) {
    std::uint32_t state = seed;
    if (Fits(wanted, [&state] { return ValueOf(state); })) return Seeded(seed);
  }
  ADD_FAILURE() << "no seed gives the scripted rolls";
  return 0;
}

unsigned int ScriptRollsAfter(const std::function<void()>& before, std::initializer_list<std::pair<int, int>> wanted) {
  for (unsigned int seed = 0; seed < 100'000u; ++seed) {
    platform::Srand(seed);
    before();
    // The trial has used up rolls, so Seeded sets the seed again; the caller then runs the steps
    // of before itself.
    if (Fits(wanted, platform::Rand)) return Seeded(seed);
  }
  ADD_FAILURE() << "no seed gives the scripted rolls after the steps before them";
  return 0;
}

}  // namespace vh::test
