/*
 * Drives the mine at three levels: the odds and yield functions, the mining screen that reacts to
 * single keys, and the location menu with its foreman and its sale. Mining feeds keys straight to
 * the mining screen, while Mine goes through the menu, where typed lines and single keys share one
 * input string. A swing turns a roll and the pickaxe grade into ore, which is taken from MineQuant
 * and booked as stock, experience and skill. SetUp supplies a coal mine holding 500 ore at a value
 * of 7.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/state.h"
#include "core/state.h"
#include "settlements/state.h"
#include "settlements/town_fixture.h"
#include "settlements/town_screens.h"

namespace vh {
namespace {

class MineTest : public test::TownTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, so that the values below are the ones that stand when a
    // test begins.
    TownTest::SetUp();
    BuildingName = "Old Coal Mine";
    OreType = 0;
    OreName = "Coal";
    OreValue = 7;
    CoalValue = 7;
    MineQuant = 500;
    Pickaxe = 1;
  }
  std::string Mining(const std::string& keys) {
    SetInput(keys);
    // MineScreen is emptied so that a test sees just the text of its own swings. MineLoop goes in
    // as 1 and is back at 0 once the screen has been left.
    MineScreen.clear();
    MineLoop = 1;
    MiningScreen();
    return TakeOutput();
  }
  std::string Mine(const std::string& input) {
    SetInput(input);
    MineLocation();
    return TakeOutput();
  }
  static std::vector<std::string> Screens(const std::string& out) {
    std::vector<std::string> screens;
    // Cuts the output at each form feed and line break, dropping the two marker characters and
    // whatever was printed before the first one. The last piece runs to the end of the output.
    for (size_t at = out.find("\f\n"); at != std::string::npos;) {
      const size_t next = out.find("\f\n", at + 2);
      screens.push_back(out.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2));
      at = next;
    }
    return screens;
  }
};

TEST_F(MineTest, SwingOddsByMiningSkill) {
  struct Case { int skill, odds; };
  // The odds shrink at skills 2, 4, 6, 8, 10, 15, 25 and 50, and the rows sit on both sides of
  // these steps. They stay within 10 and 2, even for a negative or a huge skill.
  for (auto [skill, odds] : {Case{-5, 10}, Case{0, 10}, Case{1, 10}, Case{2, 9}, Case{3, 9}, Case{4, 8}, Case{5, 8},
                             Case{6, 7}, Case{7, 7}, Case{8, 6}, Case{9, 6}, Case{10, 5}, Case{14, 5}, Case{15, 4},
                             Case{24, 4}, Case{25, 3}, Case{49, 3}, Case{50, 2}, Case{100000, 2}}) {
    EXPECT_EQ(SwingOdds(skill), odds) << skill;
  }
}

TEST_F(MineTest, YieldByRollAndPickaxe) {
  //  grade:                  0  1  2  3  4  5
  const int roll0[] = {0, 2, 0, 4, 4, 6};
  const int roll1[] = {0, 1, 3, 3, 5, 5};
  for (int grade = 0; grade <= 5; ++grade) {
    EXPECT_EQ(SwingYield(0, grade), roll0[grade]) << grade;
    EXPECT_EQ(SwingYield(1, grade), roll1[grade]) << grade;
    // Only rolls 0 and 1 bring up ore, so a smaller range of rolls means more finds. At odds of 2
    // no other roll is left.
    for (int roll = 2; roll < 10; ++roll) EXPECT_EQ(SwingYield(roll, grade), 0);
  }
  EXPECT_EQ(SwingYield(0, 6), 0);
  EXPECT_EQ(SwingYield(1, -1), 0);
}

// One key, one redraw: a swing draws its twelve frames and the screen once
// more; any other key redraws once; Escape leaves.
TEST_F(MineTest, OneRedrawPerKeyAndTwelveFramesASwing) {
  const std::vector<std::string> screens = Screens(Mining(" x\x1b"));
  // The opening screen, twelve frames, the redraw after the swing and the redraw for x make 15.
  // Escape adds none.
  ASSERT_EQ(screens.size(), 1u + 12u + 1u + 1u);
  std::string frames;
  for (size_t k = 1; k <= 12; ++k) {
    const std::string& s = screens[k];
    // A frame is recognised by the slant of the pickaxe. One that fits no pattern adds no letter,
    // which leaves the string short and fails the comparison below.
    if (s.find("             \\      __|__\n") != std::string::npos) frames += 'A';
    else if (s.find("             \\   __\\__    \n") != std::string::npos) frames += 'B';
    else if (s.find("             \\  __\\__    \n") != std::string::npos) frames += 'C';
    else if (s.find("             \\_\\__   \n") != std::string::npos) frames += 'D';
    EXPECT_EQ(s.find("[PRESS SPACE TO MINE]"), std::string::npos);
  }
  // The swing goes down and comes back through the same positions, so the sequence reads the same
  // in both directions.
  EXPECT_EQ(frames, "ABBCCDDCCBBA");
  EXPECT_NE(screens[0].find("[ESC to leave]            \n           \\             \n"), std::string::npos);
  EXPECT_NE(screens[0].find("  |  \n           [PRESS SPACE TO MINE]\n"), std::string::npos);
  EXPECT_EQ(MineLoop, 0);
  // End of input leaves as Escape does.
  EXPECT_EQ(Screens(Mining("")).size(), 1u);
}

TEST_F(MineTest, ASwingBooksOreExperienceAndSkill) {
  for (int dummy : {0, 1}) {
    // Set again on each pass because swinging raises it by one, here from 50 to 52.
    MiningSkill = 50;  // every swing finds ore
    DummyMining = dummy;
    CoalQuant = 0;
    xp = 0;
    MineQuant = 500;
    const std::string out = Mining("  \x1b");
    const int found = CoalQuant;
    // With pickaxe grade 1 a swing yields 1 or 2 ore, so two swings give 2 to 4.
    EXPECT_GE(found, 2);
    EXPECT_LE(found, 4);
    EXPECT_EQ(MineQuant, 500 - found);
    // DummyMining set to 1 doubles the experience: 3 coal at a value of 7 earn 21 without it and
    // 42 with it.
    EXPECT_EQ(xp, found * 7 * (dummy + 1));
    EXPECT_EQ(MiningSkill, 52);
    EXPECT_NE(out.find(std::string(56, '-') + "\n[+"), std::string::npos);
    EXPECT_NE(MineScreen.find(" Coal]\n[+"), std::string::npos);
    EXPECT_EQ(Ore, 0);
  }
}

TEST_F(MineTest, PendingOreIsCreditedAfterAFruitlessSwing) {
  // Grade 0 yields nothing on either roll, so the 4 gold can only come from the amount already
  // waiting in Ore.
  Pickaxe = 0;
  Ore = 4;
  OreType = 3;
  Mining(" \x1b");
  EXPECT_EQ(GoldQuant, 4);
  EXPECT_EQ(Ore, 0);
  EXPECT_EQ(MineScreen, "");
}

TEST_F(MineTest, MineScreenChoices) {
  EXPECT_NE(Mine("0\n").find("You enter the Old Coal Mine and see the foreman\n1) Mine ore\n2) Speak to the foreman\n"
                             "3) buy the mine for 1750\n\n0) Exit\n"),
            std::string::npos);
  Pickaxe = 0;
  EXPECT_NE(Mine("1\n0\n").find("you need a pickaxe to work the mines\n"), std::string::npos);
  Pickaxe = 1;
  // Into the mining screen and back (the pending line break is one key).
  EXPECT_NE(Mine("1\n\x1b" "0\n").find("You enter the mine and get to work\n"), std::string::npos);
  // Buying the mine takes the money each time and changes nothing else.
  for (bool exact : {false, true}) {
    // The price of 1750 is half of 500 ore at 7, and one cent less is refused.
    player_Money = exact ? 1750.0f : 1749.99f;
    const std::string out = Mine("3\n0\n");
    EXPECT_EQ(out.find("The foreman hands you the deed") != std::string::npos, exact);
    EXPECT_FLOAT_EQ(player_Money, exact ? 0.0f : 1749.99f);
    EXPECT_EQ(MineQuant, 500);
  }
}

// Worked past its ore, a mine is depleted and cannot be bought for a price
// below 1.
TEST_F(MineTest, AnOverMinedMine) {
  MineQuant = 1;
  Pickaxe = 5;
  MiningSkill = 50;
  player_Money = 1000;
  // One swing with grade 5 lifts 5 or 6 ore, taking MineQuant from 1 to -4 or -5. The remaining
  // answers try to mine again, try to buy, and leave.
  const std::string out = Mine("1\n \x1b" "1\n3\n0\n");
  EXPECT_LT(MineQuant, -3);
  EXPECT_NE(out.find("This mine is depleted\n"), std::string::npos);
  EXPECT_NE(out.find("3) buy the mine for -"), std::string::npos);
  EXPECT_EQ(out.find("The foreman hands you the deed"), std::string::npos);
  EXPECT_FLOAT_EQ(player_Money, 1000);
}

TEST_F(MineTest, ForemanBuysAtHalfPriceAndLeavingHimLeavesTheMine) {
  CoalQuant = 5;
  IronValue = 9;
  player_Money = 0;
  // Sell 3 coal, try 9 (more than carried), try iron (none), leave: the mine
  // screen is not drawn again.
  const std::string out = Mine("2\n1\n3\n1\n9\n2\n0\n");
  EXPECT_NE(out.find("1) Sell Coal ($3) (you have 5)\n2) Sell Iron ($4) (you have 0)\n"), std::string::npos);
  EXPECT_NE(out.find("you sold 3 Coal for $9\n"), std::string::npos);
  EXPECT_EQ(CoalQuant, 2);
  EXPECT_FLOAT_EQ(player_Money, 9);
  EXPECT_EQ(Count(out, "and see the foreman"), 1);
}

}  // namespace
}  // namespace vh
