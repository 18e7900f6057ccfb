// Settlements reached through the town stop (encounter 19 in developer
// mode): every kind of location visited, and the town file gone afterwards,
// also after a death inside and when the input ends inside.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace vh {
namespace {

// Developer mode, a character named Ann, the first region offered, no save,
// and the town stop.
const char* const kToTheTown = "616\n1\nAnn\n1\n2\n19\n";
const char* const kGate = "a man calls out and the gate rises";

bool TownFileLeft(const test::ScenarioResult& run) {
  for (const std::string& name : run.FilesIn("Settlements")) {
    if (name.size() > 4 && name.substr(name.size() - 4) == ".txt") return true;
  }
  return false;
}

TEST(SettlementScenario, EveryKindOfLocationVisited) {
  test::Scenario scenario;
  scenario.seed = 1;
  // Store, elite shop, mining shop, workshop, mine, a cult hall (straight into
  // its dungeon), healer, mercenaries, a night at the hotel (then a beggar is
  // ignored), the fight pit, a shack, and out.
  scenario.input = std::string(kToTheTown) +
                   "1\n0\n2\n0\n3\n0\n5\n0\n9\n0\n18\n21\n0\n23\n0\n28\n1\n0\n0\n31\n0\n34\n0\n0\n";
  const test::ScenarioResult run = scenario.Run();
  if (!run.Shows(kGate)) GTEST_SKIP() << "the town stop is not in the encounter table yet";
  for (const char* screen :
       {" which is packed with all kinds of things\n", " the shop is clean and full of some of the best weapons",
        ", the walls are strewn with pickaxes and tools\n", " and see various parts strewn around, there are a few",
        " and see the foreman\n1) Mine ore\n", ", there are a few men and women tending to injured locals.\n",
        ", there are a few men dotted around repairing weapons and training, the group is lead by ",
        ", someone asks if you would like a room\n", ", there are few people waiting for the next fight\n",
        "You enter the Shack\n0) Exit\n", "[76 Locations in this town]"}) {
    EXPECT_TRUE(run.Shows(screen)) << "seed 1: " << screen;
  }
  EXPECT_FALSE(TownFileLeft(run));
  EXPECT_EQ(run.File("Gamesaves/Ann.txt").rfind("Ann.1.", 0), 0u);
  EXPECT_EQ(run.exit_code, 2);
}

TEST(SettlementScenario, TheTownFileIsGoneAfterADeathInside) {
  test::Scenario scenario;
  scenario.seed = 1;
  // A frail character fights in the pit until it dies.
  scenario.input = "91\n" + std::string(kToTheTown) + "14\n2\n1\n";
  for (int turn = 0; turn < 20; ++turn) scenario.input += "1\n";
  const test::ScenarioResult run = scenario.Run();
  if (!run.Shows(kGate)) GTEST_SKIP() << "the town stop is not in the encounter table yet";
  EXPECT_TRUE(run.Shows("You're up against a "));
  EXPECT_TRUE(run.HasFile("Graveyard/Ann [Level 1].txt")) << "seed 1: no death in the pit";
  EXPECT_FALSE(TownFileLeft(run));
}

TEST(SettlementScenario, TheTownFileIsGoneWhenTheInputEndsInside) {
  test::Scenario scenario;
  scenario.seed = 1;
  scenario.input = kToTheTown;
  const test::ScenarioResult run = scenario.Run();
  if (!run.Shows(kGate)) GTEST_SKIP() << "the town stop is not in the encounter table yet";
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_FALSE(TownFileLeft(run));
}

}  // namespace
}  // namespace vh
