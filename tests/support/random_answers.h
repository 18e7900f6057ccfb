#pragma once
// Answers as a player might type them, for the long in-process runs: mostly
// small menu numbers, now and then a wider number, the inventory, a blank
// line, something unreadable or a guitar note.
#include <random>
#include <string>

namespace vh::test {

inline std::string RandomAnswers(std::mt19937& pick, int answers) {
  std::string input;
  for (int n = 0; n < answers; ++n) {
    const int kind = static_cast<int>(pick() % 100);
    if (kind < 65) {
      input += std::to_string(1 + pick() % 4);
    } else if (kind < 77) {
      input += std::to_string(pick() % 8);
    } else if (kind < 85) {
      input += "0";
    } else if (kind < 91) {
      input += "";
    } else if (kind < 95) {
      input += "x";
    } else {
      input += std::to_string(1 + pick() % 29);
    }
    input += "\n";
  }
  return input;
}

}  // namespace vh::test
