#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/state.h"
#include "core/state.h"
#include "inventory/state.h"
#include "platform/numbers.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/roach_dome.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::CountOf;
using test::MakeChampion;
using test::Shows;

class RoachDomeTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Rustmire", "Desert", "", 1);
    AsciiGone = 1;
  }
  void TearDown() override {
    platform::ResetConsoleFormat();
    EncounterTest::TearDown();
  }
  static std::string Typed(const std::string& answer, int n) { return Repeated(answer + "\n", n); }
};

// ---- the bet ----

// The bet prompt stops at the money truncated to a whole number; a bet of it
// all leaves the fraction. Below 1 the booth sends the player away.
TEST_F(RoachDomeTest, BetBoundFromTheMoney) {
  player_Money = 12.6f;
  test::ScriptRolls({{2, 1}, {5, 0}});  // the Rad-Roach wins
  SetInput("1\n13\n12\n");
  BettingBooth();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "How much would you like to bet? - \n0) Inventory\n[ERROR: PLEASE ENTER BETWEEN 0 AND 12]\n"))
      << out;
  EXPECT_TRUE(Shows(out, "The Rad-Roach wins, better luck next time\n"));
  EXPECT_NEAR(player_Money, 0.6f, 1e-4);

  player_Money = 0.75f;
  SetInput("");
  BettingBooth();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "You head up to the betting booth, however seeing that you have no money the boothman "
                         "shouts at you to move aside\n"));
  EXPECT_FALSE(Shows(out, "notice a chart"));
  EXPECT_FLOAT_EQ(player_Money, 0.75f);

  // "6) Go Back" bets nothing.
  player_Money = 50.0f;
  SetInput("6\n");
  BettingBooth();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "5) Fat Roach (20-1)\n6) Go Back\n"));
  EXPECT_FALSE(Shows(out, "How much"));
  EXPECT_FLOAT_EQ(player_Money, 50.0f);
}

// Money far beyond the int range still makes a prompt: its maximum is the
// largest int. That bet won on the Fat Roach pays 25 times it, far beyond the
// int range too.
TEST_F(RoachDomeTest, HugeMoneyClampsTheBetBound) {
  player_Money = 1e12f;
  test::ScriptRolls({{2, 1}, {5, 1}, {7, 1}, {10, 1}, {20, 0}});
  SetInput("5\n2147483647\n");
  BettingBooth();
  const std::string out = TakeOutput();
  EXPECT_FALSE(Shows(out, "[ERROR")) << out;
  EXPECT_TRUE(Shows(out, "the Fat Roach wins netting you $53687091175\n")) << out;
  EXPECT_FLOAT_EQ(player_Money, static_cast<float>(1e12 + 24.0 * 2147483647.0));
}

// ---- the race ----

TEST_F(RoachDomeTest, TheFirstRoachToRollZeroWins) {
  struct Case {
    std::vector<std::pair<int, int>> rolls;
    int winner;
  };
  const Case cases[] = {
      {{{2, 0}, {5, 0}, {7, 0}, {10, 0}, {20, 0}}, 1},
      {{{2, 0}, {5, 3}, {7, 2}, {10, 1}, {20, 7}}, 1},
      {{{2, 1}, {5, 0}, {7, 0}, {10, 0}, {20, 0}}, 2},
      {{{2, 1}, {5, 1}, {7, 0}, {10, 0}, {20, 0}}, 3},
      {{{2, 1}, {5, 4}, {7, 6}, {10, 0}, {20, 0}}, 4},
      {{{2, 1}, {5, 1}, {7, 1}, {10, 1}, {20, 0}}, 5},
      // An undecided run is run again from the Giant Cockroach on.
      {{{2, 1}, {5, 1}, {7, 1}, {10, 1}, {20, 1}, {2, 0}}, 1},
  };
  for (const Case& c : cases) {
    test::ScriptRolls(c.rolls);
    EXPECT_EQ(RoachRace(), c.winner) << c.rolls.size();
    EXPECT_EQ(TakeOutput(), "");
  }
}

// A winning bet of 10 on each roach, in the general format and in the fixed
// format a trade screen leaves.
TEST_F(RoachDomeTest, PayoutsInBothNumberFormats) {
  struct Case {
    int racer;
    std::vector<std::pair<int, int>> rolls;
    const char* general;
    const char* fixed;
    float paid;
  };
  const Case cases[] = {
      {1, {{2, 0}, {5, 1}, {7, 1}}, "Congratulations, the Giant Roach wins netting you $15\n",
       "Congratulations, the Giant Roach wins netting you $15.00\n", 15.0f},
      {2, {{2, 1}, {5, 0}, {7, 1}}, "Congratulations, the Rad-Roach wins netting you $20\n",
       "Congratulations, the Rad-Roach wins netting you $20\n", 20.0f},
      {3, {{2, 1}, {5, 1}, {7, 0}}, "Congratulations, the Spotted Roach wins netting you $45\n",
       "Congratulations, the Spotted Roach wins netting you $45.00\n", 45.0f},
  };
  for (bool fixed : {false, true}) {
    if (fixed) platform::SwitchConsoleToFixed();
    for (const Case& c : cases) {
      player_Money = 10.0f;
      test::ScriptRolls(c.rolls);
      SetInput(std::to_string(c.racer) + "\n10\n");
      BettingBooth();
      const std::string out = TakeOutput();
      EXPECT_TRUE(Shows(out, fixed ? c.fixed : c.general)) << out;
      EXPECT_FLOAT_EQ(player_Money, c.paid);
    }
  }
  // The long shots pay whole numbers.
  player_Money = 10.0f;
  test::ScriptRolls({{2, 1}, {5, 1}, {7, 1}, {10, 1}, {20, 0}});
  SetInput("5\n10\n");
  BettingBooth();
  EXPECT_TRUE(Shows(TakeOutput(),
                    "Congratulations, to the amazement of all, the Fat Roach wins netting you $250\n"));
  EXPECT_FLOAT_EQ(player_Money, 250.0f);
  player_Money = 10.0f;
  test::ScriptRolls({{2, 1}, {5, 1}, {7, 1}, {10, 0}});
  SetInput("4\n10\n");
  BettingBooth();
  EXPECT_TRUE(Shows(TakeOutput(), "Congratulations, the Mad Roach wins netting you $100\n"));
  EXPECT_FLOAT_EQ(player_Money, 100.0f);
}

// ---- the visit ----

TEST_F(RoachDomeTest, EntranceAndExit) {
  // One draw in fifty, and never in a Dead or Nomans region.
  test::ScriptRolls({{50, 0}});
  RoachDome();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(Region, 1);
  for (const char* subtype : {"Dead", "Nomans"}) {
    RegionSubtype = subtype;
    test::ScriptRolls({{50, 1}});
    RoachDome();
    EXPECT_EQ(TakeOutput(), "") << subtype;
  }
  RegionSubtype = "";

  // Moving on still uses the area.
  test::ScriptRolls({{50, 1}});
  SetInput("2\n\n");
  RoachDome();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "a sign above them informs you this is the Rustmire Cockroach racing ring\n1) Enter\n2) Move "
                         "on\n"))
      << out;
  EXPECT_EQ(Region, 0);

  // Inside: the trader is set up once, and the exit clears his purse.
  Region = 1;
  test::ScriptRolls({{50, 1}});
  SetInput("1\n3\n\n");
  RoachDome();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "where the roaches race\n\n1) Bet on the next race\n2) Trade with the trader\n3) Exit\n"))
      << out;
  EXPECT_TRUE(test::EndsWith(MerchantName, " the Official Roach Dome Trader")) << MerchantName;
  EXPECT_EQ(EncounterPop, 3);
  EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
  EXPECT_EQ(Region, 0);
}

// Fleeing the last guard ends the visit: the trader is not fought.
TEST_F(RoachDomeTest, FleeingTheLastGuardEndsTheVisit) {
  MakeChampion();
  Escapist = 100000;
  test::ScriptRolls({{50, 1}});
  SetInput("1\n2\n2\n2\n2\n3\n\n");
  RoachDome();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, " the Official Roach Dome Trader but his guards step in to stop you\n")) << out;
  EXPECT_EQ(CountOf(out, "you killed the Merchant Guard"), 2);
  EXPECT_TRUE(Shows(out, "You run from the shop and out of the dome but they do not try to pursue you\n"));
  EXPECT_FALSE(Shows(out, "With the guards dead"));
  EXPECT_EQ(SpecialKills, "");
  EXPECT_EQ(Region, 0);
}

// A won robbery pays the trader's purse (100 to 1000) and offers his stock;
// the trader is booked as a boss.
TEST_F(RoachDomeTest, RobbingTheTraderPaysHisPurse) {
  MakeChampion();
  player_Money = 0.0f;
  test::ScriptRolls({{50, 1}});
  SetInput("1\n2\n2\n" + Typed("2", 4) + "0\n\n");
  RoachDome();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "With the guards dead you move in on the ")) << out;
  EXPECT_EQ(CountOf(out, "you killed the Merchant Guard"), 3);
  EXPECT_TRUE(Shows(out, "you gather everything of worth from the trader's shop and then head out of the shops "
                         "escape, leaving the dome\n"));
  EXPECT_GE(player_Money, 100.0f);
  EXPECT_LE(player_Money, 1000.0f);
  EXPECT_TRUE(test::StartsWith(SpecialKills, "Tess Killed ")) << SpecialKills;
  EXPECT_TRUE(test::EndsWith(SpecialKills, " the Official Roach Dome Trader in Rustmire"));
  EXPECT_EQ(Region, 0);
}

// A stock bought out leaves nothing for the robber to take, and the purse he
// finds holds what the purchases paid into it.
TEST_F(RoachDomeTest, RobbingAfterTheStockIsBoughtOut) {
  MakeChampion();
  player_Money = 1e6f;
  test::ScriptRolls({{50, 1}});
  // Enter, trade, buy the first line until none is left (the rest of the 1s
  // find no stock), rob: three guards and the trader.
  SetInput("1\n2\n" + Typed("1", 20) + "2\n" + Typed("2", 4) + "0\n\n");
  RoachDome();
  const std::string out = TakeOutput();
  const size_t robbery = out.find("but his guards step in to stop you\n");
  ASSERT_NE(robbery, std::string::npos) << out;
  EXPECT_TRUE(Shows(out.substr(0, robbery), " has no stock\n"));
  const std::string after = out.substr(robbery);
  EXPECT_TRUE(Shows(after, "you gather everything of worth from the trader's shop")) << after;
  EXPECT_FALSE(Shows(after, " items]\n")) << after;
  EXPECT_EQ(ReadFile("Loot.txt"), "");
  const std::string inventory = ReadFile("Inventory.txt");
  const int bought = CountOf(inventory, "\n");
  EXPECT_GE(bought, 7);
  EXPECT_LE(bought, 16);
  // Paid for the stock, then paid back with the purse of 100 to 1000 on top.
  EXPECT_GE(player_Money, 1e6f + 100.0f);
  EXPECT_LE(player_Money, 1e6f + 1000.0f);
  EXPECT_EQ(ShopClosed, 1);
  EXPECT_EQ(Region, 0);
}

}  // namespace
}  // namespace vh
