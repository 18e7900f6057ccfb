// The inventory opened from a choice prompt of the real game: a plant smoked
// through a bong, a container opened and emptied, a damaged book read.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace vh {
namespace {

TEST(ItemUsesScenario, SmokeOpenAndReadFromTheFirstChoicePrompt) {
  test::Scenario run;
  run.seed = 7;
  run.files = {{"Settings/Starter Inventory.txt",
                "Glass Bong.3.20.2.3.5.Stained brown.\n"
                "Ashroot.6.12.2.3.\n"
                "Ammo Crate.3.8.2.2.9.Nailed shut.\n"
                "Field Notes.5.40.Field Notes on Crater Fauna.3."}};
  // Developer mode, a new character, the first region without a save, the
  // weapon on the floor (encounter 20), then the inventory from its prompt.
  run.input = "616\n1\nTess\n1\n2\n20\n0\n";
  run.input += "1\n1\n1\n";  // the bong, smoke, the Ashroot
  run.input += "2\n1\n0\n";  // the crate opened, its pile left
  run.input += "2\n1\n";     // the book read
  run.input += "0\n2\n";     // out of the inventory, move on
  const test::ScenarioResult result = run.Run();
  EXPECT_EQ(result.exit_code, 2) << "seed " << run.seed;
  EXPECT_TRUE(result.Shows("1) Use the Glass Bong(requires plants) (3 DURA)\n")) << result.transcript;
  EXPECT_TRUE(result.Shows("You smoke the Ashroot with your Glass Bong it heals for 6 Hp\n"));
  EXPECT_TRUE(result.Shows("[2 items]\n")) << "the crate's own pile";
  EXPECT_TRUE(result.Shows("-Ruined Line-\n-Ruined Line-\n-Ruined Line-\n-Ruined Line-\n"));
  EXPECT_TRUE(result.Shows(" [You notice some of the book is missing or damaged]\n"));
  EXPECT_EQ(result.File("Inventory.txt"),
            "Glass Bong.3.20.2.2.5.Stained brown.\nField Notes.5.40.Field Notes on Crater Fauna.3.\n");
  EXPECT_FALSE(result.HasFile("temp1.txt"));
  EXPECT_FALSE(result.HasFile("temp.txt"));
}

}  // namespace
}  // namespace vh
