// A player's session with the item files: a weapon found on the floor taken
// from its pile, the starting knife equipped and shown in the status header,
// the found weapon renamed and the vest dropped; both item files then hold
// exactly the lines they should.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace vh {
namespace {

TEST(InventoryScenario, LootEquipRenameAndDrop) {
  test::Scenario scenario;
  scenario.seed = 3;
  scenario.input =
      "616\n1\nMara\n1\n2\n"           // developer mode, a new character, the first region, no save
      "20\n1\n1\n0\n"                  // a weapon on the floor: loot it, take it (the Enter wait takes the 0)
      "20\n0\n1\n1\n0\n2\n"            // inventory: equip the Rusted Shiv, leave, move on
      "20\n0\n5\n3\nOld Faithful\n0\n2\n"  // rename the found weapon
      "20\n0\n4\n2\n0\n2\n";           // drop the vest
  const test::ScenarioResult run = scenario.Run();
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(run.Shows("1) Brittle Heavily-Split Brittle Ebonywood Hockey Stick\n\n[1 items]\n")) << "seed 3";
  EXPECT_TRUE(run.Shows("Equipped : Rusted Shiv | 4 DMG | 30/30 DURA\n")) << "seed 3";
  EXPECT_TRUE(run.Shows("- Enter your new name for the Brittle Heavily-Split Brittle Ebonywood Hockey Stick"));
  EXPECT_EQ(run.File("Inventory.txt"),
            "Tin of Grey Beans.1.4.12.1.\n"
            "Canteen of Murky Water.1.2.8.2.\n"
            "Strip of Boiled Cloth.3.5.0.10.6.A length of cloth, boiled clean. Good for binding a wound.\n"
            "Old Faithful.2.9.0.0.\n");
  EXPECT_EQ(run.File("Loot.txt"), "");
  EXPECT_FALSE(run.HasFile("temp.txt"));
}

}  // namespace
}  // namespace vh
