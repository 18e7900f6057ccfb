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

// One step of a scripted walk through the town: what the player types and a
// piece of the screen it leads to, found after the screens of the steps
// before it.
struct Visit {
  const char* input;
  const char* screen;
};

TEST(SettlementScenario, EveryKindOfLocationVisited) {
  // Seed 1 with no title code gives a city of 76 locations with every kind
  // in it. Each visit leaves its location by "0"; where a settlement event
  // follows a visit, the answer is the one that leaves it.
  const Visit visits[] = {
      {"", "\n0) Exit\n\n[76 Locations in this town]\n"},
      {"1\n0\n", "You enter the VAB Traders which is packed with all kinds of things\n"},
      {"2\n0\n", " the shop is clean and full of some of the best weapons"},
      {"3\n0\n", ", the walls are strewn with pickaxes and tools\n"},
      {"5\n0\n", " and see various parts strewn around, there are a few"},
      {"9\n0\n", "You enter the TX Mine and see the foreman\n1) Mine ore\n"},
      // The cult hall runs its dungeon at once; the first area is left by
      // fleeing.
      {"18\n", "[Children of the Knowing Tribal Warrior Hall]\n"},
      {"", "1] Continue\n2] Flee\n3] Inventory\n"},
      {"2\n", "You leave the Children of the Knowing Tribal Warrior Hall and return to the "},
      {"21\n0\n", "You enter the Healers of HCS, there are a few men and women tending to injured locals.\n"},
      {"0\n", "[A beggar approaches and asks for a dollar]\n"},
      {"23\n0\n", ", there are a few men dotted around repairing weapons and training, the group is lead by "},
      {"29\n1\n0\n", "You enter the Snoringtight Hostel, someone asks if you would like a room\n"},
      {"31\n0\n", ", there are few people waiting for the next fight\n"},
      {"34\n0\n", "You enter the Shack\n0) Exit\n"},
      {"0\n", "DEVMODE : Please enter a number between 0 and "},
  };
  test::Scenario scenario;
  scenario.seed = 1;
  scenario.input = kToTheTown;
  for (const Visit& visit : visits) scenario.input += visit.input;
  const test::ScenarioResult run = scenario.Run();
  ASSERT_TRUE(run.Shows(kGate)) << run.transcript;
  std::size_t at = run.transcript.find(kGate);
  for (const Visit& visit : visits) {
    const std::size_t found = run.transcript.find(visit.screen, at);
    if (found == std::string::npos) {
      // Show where the script went astray: the screens from the last step
      // that lined up.
      ADD_FAILURE() << "seed 1: no screen \"" << visit.screen << "\" after the input \"" << visit.input
                    << "\"; the run went on with:\n"
                    << run.transcript.substr(at, 4000);
      break;
    }
    at = found + 1;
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
  ASSERT_TRUE(run.Shows(kGate)) << run.transcript;
  EXPECT_TRUE(run.Shows("You're up against a "));
  EXPECT_TRUE(run.HasFile("Graveyard/Ann [Level 1].txt")) << "seed 1: no death in the pit";
  EXPECT_FALSE(TownFileLeft(run));
}

TEST(SettlementScenario, TheTownFileIsGoneWhenTheInputEndsInside) {
  test::Scenario scenario;
  scenario.seed = 1;
  scenario.input = kToTheTown;
  const test::ScenarioResult run = scenario.Run();
  ASSERT_TRUE(run.Shows(kGate)) << run.transcript;
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_FALSE(TownFileLeft(run));
}

}  // namespace
}  // namespace vh
