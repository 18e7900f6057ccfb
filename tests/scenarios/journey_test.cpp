// A life played from NEW GAME through several regions to its death, and the
// next life begun: the grave record tells the journey.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace vh {
namespace {

TEST(JourneyScenario, SeveralRegionsToAGraveAndANewLife) {
  test::Scenario run;
  run.seed = 1;
  // A frail character in developer mode, then the weapons on the floor taken
  // on every pass until a trapped pile ends the life. Each pass is followed
  // by the empty number 10, which the skill and perk screens of a level-up
  // read as a perk that can always be bought.
  run.input = "91\n616\n1\nTess\n";
  for (int pass = 0; pass < 600; ++pass) run.input += "20\n1\n10\n";
  const test::ScenarioResult result = run.Run();
  EXPECT_EQ(result.exit_code, 2) << "seed " << run.seed;  // the scripted input ran out
  std::string grave;
  for (const std::string& name : result.FilesIn("Graveyard")) {
    if (name.rfind("Tess [Level ", 0) == 0) grave = result.File("Graveyard/" + name);
  }
  ASSERT_FALSE(grave.empty()) << "seed " << run.seed << ": no grave record for Tess";
  EXPECT_NE(grave.find("Tess travelled through "), std::string::npos) << grave;
  EXPECT_NE(grave.find(", from there he passed into"), std::string::npos) << grave;
  EXPECT_NE(grave.find(" Where his journey ended."), std::string::npos) << grave;
  EXPECT_NE(grave.find("Exploding Weapon Pile Trap"), std::string::npos) << grave;
  // The region ends paid out on the way.
  EXPECT_TRUE(result.Shows("Region has been cleared!")) << "seed " << run.seed;
  // After the game over the start-up runs again: a second title.
  const size_t over = result.transcript.find("Thank you for playing!");
  ASSERT_NE(over, std::string::npos);
  EXPECT_NE(result.transcript.find("1]", over), std::string::npos) << "no new life after the death";
}

}  // namespace
}  // namespace vh
