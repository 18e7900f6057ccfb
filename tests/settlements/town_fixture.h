/*
 * Puts a level 1 player into a level 1 region through the game's globals, once the base fixture's
 * SetUp has run, and keeps that step in a static function so a test can repeat it after a reset.
 */
#pragma once
// A character inside a region, ready to enter a settlement.
#include <string>

#include "core/state.h"
#include "names/state.h"
#include "support/game_fixture.h"

namespace vh::test {

class TownTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Scene();
  }
  static void Scene() {
    PlayerName = "Ash";
    player_Level = 1;
    Region = 1;
    RegionName = "Gloomhollow";
    RegionType = "Desert";
    RegionLevel = 1;
    RegionSize = 9;
    T_Name = "Rustwell";
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // Moving on by one character counts overlapping matches too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

}  // namespace vh::test
