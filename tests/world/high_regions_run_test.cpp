// Two hundred Mountains, Craters and Titan regions played through the real
// exploration loop with random answers: every region ends (cleared, left, a
// life lost or the answers used up), and the item files hold only well-formed
// lines afterwards. A failure names the region so it can be played again.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>

#include "core/control.h"
#include "core/state.h"
#include "platform/input.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"
#include "support/item_lines.h"
#include "support/random_answers.h"
#include "world/explore.h"

namespace vh {
namespace {

class HighRegionsRunTest : public test::GameTest {};

TEST_F(HighRegionsRunTest, TwoHundredRegionsWithRandomAnswers) {
  const char* const kSubtypes[] = {"", "Stormy", "Nomans", "Warzone", "Dead", "Hellzone", "Trap"};
  std::mt19937 pick(23);
  int lives_ended = 0;
  int regions_ended = 0;
  int answers_used_up = 0;
  PlayerName = "Tess";
  for (int n = 0; n < 200; ++n) {
    const int kind = n % 3;
    SCOPED_TRACE("region " + std::to_string(n));
    if (player_Level == 0) player_Level = 1;
    Region = 1;
    RegionName = "Run " + std::to_string(n);
    RegionType = (kind == 0 || (kind == 2 && n % 2 == 0)) ? "Mountains" : "Craters";
    RegionSubtype = kind == 2 ? "Titan" : kSubtypes[pick() % 7];
    RegionLevel = 1 + static_cast<int>(pick() % 9);
    RegionSize = 2 + static_cast<int>(pick() % 5);
    RegionExplored = 0;
    Seed(static_cast<unsigned>(n) + 1);
    SetInput(test::RandomAnswers(pick, 300));
    TakeOutput();
    try {
      Explore();
      ++regions_ended;
    } catch (const LifeOver&) {
      ++lives_ended;
      ResetToStart();
      PlayerName = "Tess";
    } catch (const platform::InputEnded&) {
      ++answers_used_up;
    }
    for (const char* file : {"Inventory.txt", "Loot.txt"}) {
      const std::string bad = test::InvalidItemLineOf(ReadFile(file));
      ASSERT_EQ(bad, "") << "an invalid line in " << file << " after region " << n;
    }
  }
  // The run must have reached both ends of a region's life.
  EXPECT_GT(lives_ended, 0);
  EXPECT_GT(regions_ended, 0);
  std::cerr << "[run] 200 regions: " << regions_ended << " ended, " << lives_ended << " lives lost, "
            << answers_used_up << " out of answers\n";
}

}  // namespace
}  // namespace vh
