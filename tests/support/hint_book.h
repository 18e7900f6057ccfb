#pragma once
// The vial hint book as the start-up must write it, built from the book's
// own words so that the game's copy of them is checked, not restated.
#include <array>
#include <string>

namespace vh::test {

struct HintBookRolls {
  std::string author;         // what Names::Npc_Name gave
  std::array<int, 5> rolls;   // the hint roll of each colour, green first
};

// Calls Names::Npc_Name on a fresh state and takes the five rolls after it,
// from the generator as it stands: what the book's writer will see.
HintBookRolls ReplayHintBookRolls();

std::string ExpectedHintBook(const HintBookRolls& rolls, const std::array<int, 5>& ratings);

}  // namespace vh::test
