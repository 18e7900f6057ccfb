/*
 * Tests smoking a plant through the item screen: the effect at twice its magnitude, the wear on
 * the bong, the use of the plant and the perks for many smokes. A test writes Inventory.txt, feeds
 * the screen a script of numbers, then checks the printed text, the global player figures and the
 * file as rewritten. PuffCount links the smokes together, since passing 100 and 1000 changes how
 * bongs wear, so tests that expect certain wear must stay below those counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/item_screen_fixture.h"
#include "inventory/state.h"

namespace vh {
namespace {

using SmokeTest = test::ItemScreenTest;

// The fifth field, 3 here, is the number of smokes left; the worn line below differs only in that
// field.
constexpr const char* kBong = "Glass Bong.3.20.2.3.5.Stained brown.";
constexpr const char* kBongWorn = "Glass Bong.3.20.2.2.5.Stained brown.";

// Opens the bong on line `bong_line`, smokes plant number `plant`, leaves.
std::string SmokeInput(int bong_line, int plant) {
  // The first number picks an inventory line, but `plant` counts plants only, so the two rarely
  // match.
  return std::to_string(bong_line) + "\n1\n" + std::to_string(plant) + "\n0\n";
}

TEST_F(SmokeTest, TheMenuListsOnlyPlants) {
  WriteFile("Inventory.txt",
            std::string(kBong) + "\nAshroot.6.12.2.3.\nJerky.1.6.30.4.\nGhost Moss.6.8.4.1.\n");
  const std::string out = Run("1\n1\n0\n0\n");
  EXPECT_TRUE(Has(out, "you prepare your Glass Bong for a smoke, choose the plant you wish to smoke, though beware, "
                       "plants effects are often far more potent when smoked than when eaten so don't smoke something "
                       "you'll regret\n\n1) Ashroot\n2) Ghost Moss\n\n[2 smokeable plants]\n"))
      << out;
  // Choosing 0 changes nothing and counts no smoke.
  EXPECT_EQ(PuffCount, 0);
  EXPECT_EQ(ReadFile("Inventory.txt"),
            std::string(kBong) + "\nAshroot.6.12.2.3.\nJerky.1.6.30.4.\nGhost Moss.6.8.4.1.\n");

  // Without plants the only valid choice is 0, so the third input, 1, is refused and the prompt
  // reads again; the script therefore needs one more 0.
  WriteFile("Inventory.txt", std::string(kBong) + "\nJerky.1.6.30.4.\n");
  const std::string none = Run("1\n1\n1\n0\n0\n");
  EXPECT_TRUE(Has(none, "[0 smokeable plants]\n[ERROR: PLEASE ENTER BETWEEN 0 AND 0]")) << none;
}

// Smoked at twice the magnitude; stat changes above 4 count 1.
TEST_F(SmokeTest, SmokedEffectsWorkAtDoubleMagnitude) {
  // `figure` points at the global that the row changes: it is set to `before` and must equal
  // `after` once smoked.
  struct Case {
    int effect, magnitude;
    const char* message;
    int* figure;
    int before, after;
  };
  const std::string opener = "You smoke the Ashroot with your Glass Bong it";
  // Strength at magnitude 3 doubles to 6, above 4, so it adds 1; magnitude 2 doubles to 4 and adds
  // the full 4. A loss stops at a stat of 1 and the message gives the real loss: 3 Str less 4
  // leaves 1, reported as 2. Max Hp has no such limit and gains all 8.
  for (const Case& c : {
           Case{2, 3, " heals for 6 Hp", &player_Hp, 50, 56},
           Case{1, 3, " hurts you for 6 Hp", &player_Hp, 50, 44},
           Case{19, 3, " increases your Str by 1", &player_Str, 5, 6},
           Case{19, 2, " increases your Str by 4", &player_Str, 5, 9},
           Case{20, 2, " weakens you for 2 Str", &player_Str, 3, 1},
           Case{20, 2, " has no effect", &player_Str, 1, 1},
           Case{18, 1, " weakens you for 2 Agi", &player_Agi, 5, 3},
           Case{16, 1, " weakens you for 2 Int", &player_Int, 5, 3},
           Case{6, 4, " Increases your Max Hp for 8", &player_Hp_Max, 100, 108},
           Case{7, 1, " makes you feel funny", &DruggedCount, 0, 200},
           Case{5, 1, " makes you feel funny", &DruggedCount, 0, 16},
           Case{21, 2, " gives you 40 xp", &xp, 0, 40},
           Case{22, 2, " gives you 20 xp", &xp, 0, 20},
           Case{8, 1, " cures your Brainrot", &Brainrot, 1, 0},
           Case{14, 1, " cures your Skinrot", &Skinrot, 1, 0},
           Case{14, 1, " has no effect", &Skinrot, 0, 0},
           Case{10, 1, " causes a slight deformity in your skin", &Mutations, 0, 3},
       }) {
    // Undoes what earlier rows did to health. It must come before the write through `figure`,
    // which may point at either of these two.
    player_Hp = 50;
    player_Hp_Max = 100;
    *c.figure = c.before;
    WriteFile("Inventory.txt", std::string(kBong) + "\nAshroot.6.12." + std::to_string(c.effect) + "." +
                                   std::to_string(c.magnitude) + ".\n");
    const std::string out = Run(SmokeInput(1, 1));
    EXPECT_TRUE(Has(out, opener + c.message + "\n")) << c.effect << "\n" << out;
    EXPECT_EQ(*c.figure, c.after) << "effect " << c.effect << " magnitude " << c.magnitude;
    EXPECT_EQ(ReadFile("Inventory.txt"), std::string(kBongWorn) + "\n") << c.effect;
  }
}

TEST_F(SmokeTest, SmokedRadiationSpeaksOfTheBong) {
  struct Case {
    int effect, magnitude, before, after;
    const char* message;
  };
  // Removing 10 from 10 leaves nothing and so takes the "all your rads" wording, as does effect
  // 27, which clears 30 at magnitude 1.
  for (const Case& c : {Case{25, 2, 0, 4, "The Glass Bong gives you 4 rads\n"},
                        Case{26, 5, 30, 20, "The Glass Bong removes 10 rads\n"},
                        Case{26, 5, 10, 0, "The Glass Bong removes all your rads\n"},
                        Case{27, 1, 30, 0, "The Glass Bong removes all your rads\n"}}) {
    Rads = c.before;
    WriteFile("Inventory.txt", std::string(kBong) + "\nAshroot.6.12." + std::to_string(c.effect) + "." +
                                   std::to_string(c.magnitude) + ".\n");
    const std::string out = Run(SmokeInput(1, 1));
    EXPECT_TRUE(Has(out, c.message)) << out;
    EXPECT_EQ(Rads, c.after) << c.effect;
  }
}

TEST_F(SmokeTest, TheBongWearsAndOnlyThePlantGoes) {
  // The bong before the plant and after it.
  WriteFile("Inventory.txt", std::string("Jerky.1.6.30.4.\n") + kBong + "\nAshroot.6.12.2.1.\nTin.3.4.2.0.0.Tin.\n");
  Run(SmokeInput(2, 1));
  EXPECT_EQ(ReadFile("Inventory.txt"), std::string("Jerky.1.6.30.4.\n") + kBongWorn + "\nTin.3.4.2.0.0.Tin.\n");
  WriteFile("Inventory.txt", std::string("Ashroot.6.12.2.1.\nJerky.1.6.30.4.\nGhost Moss.6.8.4.1.\n") + kBong + "\n");
  Run(SmokeInput(4, 2));
  EXPECT_EQ(ReadFile("Inventory.txt"), std::string("Ashroot.6.12.2.1.\nJerky.1.6.30.4.\n") + kBongWorn + "\n");
  EXPECT_EQ(PuffCount, 2);
}

TEST_F(SmokeTest, ABongOfOneSmokeBreaks) {
  // Two identical plant lines show that one smoke uses up one line, not every line that matches.
  WriteFile("Inventory.txt", "Glass Bong.3.20.2.1.5.Stained brown.\nAshroot.6.12.2.1.\nAshroot.6.12.2.1.\n");
  Run(SmokeInput(1, 1));
  EXPECT_EQ(ReadFile("Inventory.txt"), "Glass Bong.3.20.2.0.5.Stained brown.\nAshroot.6.12.2.1.\n");
  // A broken bong is refused before any plant is asked for, so the script has no plant number, and
  // the remaining plant stays.
  const std::string out = Run("1\n1\n0\n");
  EXPECT_TRUE(Has(out, "x) The Glass Bong is broken\n2) Drop it\n")) << out;
  EXPECT_TRUE(Has(out, "the Glass Bong is broken and cannot be used\n")) << out;
  EXPECT_EQ(ReadFile("Inventory.txt"), "Glass Bong.3.20.2.0.5.Stained brown.\nAshroot.6.12.2.1.\n");
}

TEST_F(SmokeTest, TheHundredthSmokeEarnsTheDurabong) {
  // The first smoke makes the count 100 and earns the perk, so the message may appear in round 0
  // only.
  PuffCount = 99;
  int kept = 0;
  int worn = 0;
  for (int smoke = 0; smoke < 40; ++smoke) {
    WriteFile("Inventory.txt", std::string(kBong) + "\nAshroot.6.12.2.1.\n");
    const std::string out = Run(SmokeInput(1, 1));
    EXPECT_EQ(Durabong, 1);
    EXPECT_EQ(Has(out, "Congratulations you huge stoner! you have smoked 100 times and earned yourself the durabong "
                       "perk!\n[Double Durability for all Bongs]\n"),
              smoke == 0);
    const std::string after = ReadFile("Inventory.txt");
    if (after == std::string(kBong) + "\n") ++kept;
    if (after == std::string(kBongWorn) + "\n") ++worn;
  }
  // With the first perk wear is a matter of chance, so every round must end in one of the two
  // lines, and both must turn up more than 5 times in 40. The bounds are loose to allow for luck.
  EXPECT_EQ(kept + worn, 40);
  EXPECT_GT(kept, 5);
  EXPECT_GT(worn, 5);
  EXPECT_EQ(PuffCount, 139);

  // One more smoke reaches 1000 and raises Durabong to 2, which already spares the bong on that
  // same smoke.
  PuffCount = 999;
  WriteFile("Inventory.txt", std::string(kBong) + "\nAshroot.6.12.2.1.\n");
  const std::string out = Run(SmokeInput(1, 1));
  EXPECT_EQ(Durabong, 2);
  EXPECT_TRUE(Has(out, "Congratulations you mega stoner! you have smoked 1000 times and earned yourself the ultrabong "
                       "perk!\n[All Bongs now last forever]\n"));
  EXPECT_EQ(ReadFile("Inventory.txt"), std::string(kBong) + "\n");
}

TEST_F(SmokeTest, ADeadlySmokeEndsTheLife) {
  // Magnitude 3 doubles to 6, exactly the health left, so reaching 0 counts as death.
  player_Hp = 6;
  WriteFile("Inventory.txt", std::string(kBong) + "\nAshroot.6.12.1.3.\n");
  SetInput(SmokeInput(1, 1));
  // Death leaves the screen as an exception, so the test calls Inventory() directly and collects
  // the output afterwards.
  EXPECT_THROW(Inventory(), LifeOver);
  EXPECT_TRUE(Has(TakeOutput(), "You smoke the Ashroot with your Glass Bong it hurts you for 6 Hp, killing you\n"));
  // The plant, not the bong, is the name left in Op_Name.
  EXPECT_EQ(Op_Name, "Ashroot");
}

}  // namespace
}  // namespace vh
