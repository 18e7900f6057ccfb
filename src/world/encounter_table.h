#pragma once
// The encounter numbers 0 to 167 and their handlers.
#include <array>

namespace vh {

using EncounterHandler = void (*)();

struct EncounterRow {
  int number;
  const char* name;          // what the number holds ("none": nothing ever)
  EncounterHandler handler;  // nullptr: the pass ends unseen
};

inline constexpr int kEncounterCount = 168;

const std::array<EncounterRow, kEncounterCount>& EncounterTable();

// Runs the encounter of the number; a number without a handler, or outside
// 0 to 167, does nothing.
void RunEncounter(int number);

}  // namespace vh
