// The desert soak: 200 seeds of random answers, each a Desert region of its
// own subtype and level, played pass after pass through the desert's numbers
// until the region ends, the life ends or the answers run out. Every run must
// end, and leave every item file line well formed; a failure names its seed.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/state.h"
#include "platform/input.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"
#include "support/item_lines.h"
#include "support/random_answers.h"
#include "world/encounter_table.h"
#include "world/explore_loop.h"

namespace vh {
namespace {

class DesertSoakTest : public test::GameTest {};

TEST_F(DesertSoakTest, RandomAnswersInDesertRegionsOfEverySubtype) {
  const char* const subtypes[] = {"", "Titan", "Stormy", "Nomans", "Warzone", "Dead", "Hellzone", "Trap"};
  int lives_ended = 0;
  int regions_ended = 0;
  for (unsigned int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("desert soak seed " + std::to_string(seed));
    std::mt19937 pick(seed);
    ResetToStart();
    Seed(seed);
    WriteFile("Inventory.txt", ReadFile("Settings/Starter Inventory.txt"));
    WriteFile("Items/RegionPlants.txt", "Bitter Root.6.3.1.5.\nGrey-Ash Thistle.6.9.14.2.\n");
    PlayerName = "Soak";
    player_Level = 1 + static_cast<int>(pick() % 5);
    reqxp = 100 * player_Level * player_Level;
    Region = 1;
    RegionName = "Soak Flats";
    RegionType = "Desert";
    RegionSubtype = subtypes[seed % 8];
    RegionLevel = 1 + static_cast<int>(pick() % 9);
    RegionSize = 3 + static_cast<int>(pick() % 8);
    RegionExplored = 0;
    if (RegionSubtype != "Nomans" && RegionSubtype != "Dead") {
      FactType1 = static_cast<int>(pick() % 5);
      FactType2 = static_cast<int>(pick() % 5);
      FactType3 = 1;
      FactName1 = "Red Dunes";
      FactName2 = "Glass Saints";
      FactName3 = "Wandering Ash";
      FactPop1 = FactPop2 = FactPop3 = static_cast<int>(pick() % 4);
    }
    SetInput(test::RandomAnswers(pick, 300));
    try {
      // At most a few hundred passes: the answers run out long before.
      for (int pass = 0; pass < 400 && Region == 1; ++pass) {
        MerchantMoney = 0.0f;
        EncounterPop = 0;
        RunEncounter(33 + static_cast<int>(pick() % 55));
        LoopTail();
      }
      if (Region == 0) ++regions_ended;
    } catch (const LifeOver&) {
      ++lives_ended;
    } catch (const platform::InputEnded&) {
    }
    TakeOutput();
    for (const char* file : {"Inventory.txt", "Loot.txt"}) {
      EXPECT_EQ(test::InvalidItemLineOf(ReadFile(file)), "") << "seed " << seed << ": invalid line in " << file;
    }
    if (HasFailure()) break;
  }
  std::cerr << "[desert soak] 200 seeds: " << lives_ended << " lives ended, " << regions_ended << " regions ended\n";
  // The soak reached both ends of a region's story.
  EXPECT_GT(lives_ended, 0);
  EXPECT_GT(regions_ended, 0);
}

}  // namespace
}  // namespace vh
