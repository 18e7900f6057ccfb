#pragma once
// Fights, creatures and locks with the rolls scripted one by one.
#include <string>
#include <vector>

#include "combat/combat_roll.h"
#include "support/game_fixture.h"

namespace vh::test {

class CombatTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ScriptCombatRolls({});
  }
  void TearDown() override {
    ScriptCombatRolls({});
    GameTest::TearDown();
  }
  static bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

}  // namespace vh::test
