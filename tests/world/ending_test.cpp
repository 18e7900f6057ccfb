/*
 * Runs the ending, which appears above player level 128, and the short-cut exits out of a region,
 * then checks what they leave behind. A test sets the shared globals, queues typed answers and
 * scripted rolls, makes its call, and reads back screen text, globals and written files. Answers
 * and rolls must be queued before the call that uses them. A choice that ends the life surfaces as
 * a thrown LifeOver.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/state.h"
#include "core/banner.h"
#include "core/control.h"
#include "core/state.h"
#include "player/game_reset.h"
#include "shell/startup.h"
#include "support/game_fixture.h"
#include "world/encounters.h"
#include "world/roll_script.h"
#include "world/state.h"

namespace vh {
namespace {

using test::Shows;

class EndingTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PlayerName = "Tess";
    // One above 128, the lowest level at which the ending shows itself.
    player_Level = 129;
    Region = 1;
    RegionName = "Cinder Flats";
    RegionType = "Desert";
    RegionLevel = 3;
    RegionSize = 10;
  }
};

// At 128 the call prints nothing yet still sets MeetGod to 1, so the second call stays silent too,
// although level 500 is far past the limit.
TEST_F(EndingTest, AFirstDrawAtLevel128UsesItUp) {
  player_Level = 128;
  TheEnding();
  EXPECT_EQ(MeetGod, 1);
  EXPECT_EQ(TakeOutput(), "");
  player_Level = 500;
  TheEnding();
  EXPECT_EQ(TakeOutput(), "");
  // A new life does not bring it back.
  ResetDeathValues();
  EXPECT_EQ(MeetGod, 1);
}

TEST_F(EndingTest, ContinuingOnAfterALookAtTheInventory) {
  WriteFile("Inventory.txt", "Rusted Cleaver.2.12.7.30.\n");
  SetInput("0\n0\n4\n");  // the inventory opened and left, then the choice
  TheEnding();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You Tess have become The Vharne Incarnate"));
  const std::string menu = "Consider my offers as reward or as punishment\n1) Set back to level 1 with all skills low\n"
                           "2) Die and finally lay to rest\n3) Destroy the world and end the vharne\n"
                           "4) Continue on in the vharne\n5) Ask the answer to life\n\n0) Inventory\n";
  // The menu is looked for twice, the second time from the inventory listing onward, so the last
  // check holds only if the choices are printed again after the inventory closes.
  const size_t first = out.find(menu);
  ASSERT_NE(first, std::string::npos) << out;
  const size_t listed = out.find("1) Rusted Cleaver (Weapon)", first);
  ASSERT_NE(listed, std::string::npos) << out;  // the real inventory screen
  EXPECT_NE(out.find(menu, listed), std::string::npos);
  EXPECT_TRUE(Shows(out, "Onward into the vharne you go as the dark cloud dissipates\n"));
  EXPECT_EQ(MeetGod, 1);
  EXPECT_EQ(Region, 1);  // the ending never uses its area
}

TEST_F(EndingTest, SetBackToLevelOne) {
  // Amounts set beforehand, so the checks show that belongings survive while level and skills drop
  // to 1.
  Lockpicks = 40;
  player_Money = 900.0f;
  SetInput("1\n");
  TheEnding();
  EXPECT_EQ(player_Level, 1);
  EXPECT_EQ(player_Agi, 1);
  EXPECT_EQ(player_Str, 1);
  EXPECT_EQ(player_Int, 1);
  EXPECT_EQ(player_Lock, 1);
  EXPECT_EQ(player_Hp, 50);
  EXPECT_EQ(player_Hp_Max, 50);
  EXPECT_EQ(reqxp, 100);
  EXPECT_EQ(xp, 0);
  EXPECT_EQ(Lockpicks, 40);
  EXPECT_FLOAT_EQ(player_Money, 900.0f);
  EXPECT_TRUE(Shows(TakeOutput(), "Wise is the man who seeks weakness to hone strength\n"));
}

TEST_F(EndingTest, LayingToRest) {
  SetInput("2\n");
  EXPECT_THROW(TheEnding(), LifeOver);
  EXPECT_EQ(Op_Name, "The Wasteland Guardian and seeker of the end");
  EXPECT_EQ(ReadFile("Settings/The Vharne.txt").find(kWorldEndMarker), std::string::npos);
}

// The marker and its newline must be the whole file. CheckWorldEnd comes last because it acts on
// what the ending has just written.
TEST_F(EndingTest, DestroyingTheWorldWritesTheMarker) {
  SetInput("3\n");
  EXPECT_THROW(TheEnding(), LifeOver);
  EXPECT_EQ(ReadFile("Settings/The Vharne.txt"), std::string(kWorldEndMarker) + "\n");
  EXPECT_NE(ReadFile("Graveyard/Tess [Level 129].txt")
                .find("The Complete destruction of the vharne at the hands of the Wasteland Guardian"),
            std::string::npos);
  EXPECT_THROW(CheckWorldEnd(), ProcessExit);
}

// The player is never told the world ended when the marker did not land.
TEST_F(EndingTest, AMarkerThatCannotBeWrittenIsReported) {
  // The file goes first, since a directory cannot be created over it. A directory of that name
  // cannot be opened for writing, and its child keeps a plain remove from clearing it.
  std::filesystem::remove(dir_ / "Settings/The Vharne.txt");
  std::filesystem::create_directories(dir_ / "Settings/The Vharne.txt/blocked");
  SetInput("3\n");
  EXPECT_THROW(TheEnding(), LifeOver);
  EXPECT_TRUE(Shows(TakeOutput(), "[ERROR: THE VHARNE FILE COULD NOT BE WRITTEN, THE WORLD GOES ON]\n"));
}

TEST_F(EndingTest, RegionExits) {
  struct Case {
    void (*exit)();
    const char* type;
    bool offered;
    const char* text;
  };
  const Case cases[] = {
      {&CityRuinsExit, "City-Ruins", true, "You notice a little alley-way route that leads out of Cinder Flats\n"},
      {&CityRuinsExit, "Desert", false, ""},
      {&AnyRegionExit, "Desert", true, "You see a quick route out of Cinder Flats\n"},
      {&MountainsExit, "Mountains", true, "You spot a short cut off Cinder Flats\n"},
      {&MountainsExit, "Craters", false, ""},
      {&CratersExit, "Craters", true, "You spot a short cut out of Cinder Flats\n"},
  };
  for (const Case& c : cases) {
    for (int choice : {1, 2}) {
      RegionType = c.type;
      Region = 1;
      RegionExplored = 0;
      RegionFlee = 0;
      test::ScriptRolls({{3, 0}});
      SetInput(std::to_string(choice) + "\n");
      c.exit();
      const std::string out = TakeOutput();
      if (!c.offered) {
        EXPECT_EQ(out, "");
        EXPECT_EQ(Region, 1);
        continue;
      }
      EXPECT_TRUE(Shows(out, std::string(c.text) + "1) Stay in the Region\n2) Leave the region\n")) << out;
      // Both answers use the area up, which is what Region 0 means. Leaving also raises
      // RegionExplored to the full size, here 10, while staying keeps it at 0.
      EXPECT_EQ(Region, 0);
      EXPECT_EQ(RegionFlee, choice == 2 ? 1 : 0);
      EXPECT_EQ(RegionExplored, choice == 2 ? RegionSize : 0);
    }
  }
  // The roll of 3 that fails shows nothing.
  RegionType = "Desert";
  // The last round above left Region at 0; without this the final check could not show that a
  // failed roll leaves the area unused.
  Region = 1;
  test::ScriptRolls({{3, 2}});
  AnyRegionExit();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
}

}  // namespace
}  // namespace vh
