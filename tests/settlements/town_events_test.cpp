/*
 * Triggers the random events of a settled town by handing TownEvent a chosen roll, so that the
 * kind of event is fixed while its details may still depend on the seed. Event queues the answers,
 * runs the roll and returns the printed text, and the tests then look at the population, money,
 * region level and Settled. Where an outcome is left to chance, a test goes through seeds until it
 * appears and fails if it does not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/state.h"
#include "core/state.h"
#include "settlements/state.h"
#include "settlements/town.h"
#include "settlements/town_fixture.h"
#include "settlements/town_screens.h"

namespace vh {
namespace {

class TownEventsTest : public test::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // Well above the 30 at which a settlement may disband, so that other events do not run into
    // that case.
    TownPop = 100;
    Settled = 1;
  }
  std::string Event(int roll, const std::string& input = "") {
    SetInput(input);
    TownEvent(roll);
    return TakeOutput();
  }
};

TEST_F(TownEventsTest, EventRollTable) {
  struct Case {
    int roll;
    int level;
    const char* input;
    const char* shows;  // empty: the roll holds nothing
    // Called after the event has run, so it compares the globals as the event left them.
    std::function<bool()> changed;
  };
  const Case cases[] = {
      {0, 1, "\n", "[An old man dies in the night, an old legend of the vharne]\n", [] { return TownPop == 99; }},
      {1, 1, "", " were spotted near the gates, a few warning shots saw them off]\n", [] { return TownPop == 100; }},
      {2, 8, "", "[a group of raiders has been spotted in Gloomhollow]\n", [] { return RegionLevel == 9; }},
      {2, 9, "", "", [] { return RegionLevel == 9; }},
      {3, 1, "1\n", "and he walks up and grabs you]\n1) Give him all your money\n2) Refuse\n",
       [] { return player_Money == 0; }},
      {4, 1, "", "[An old man dies in the night]\n", [] { return TownPop == 99; }},
      {5, 1, "", "[A new family moves into Rustwell]\n", [] { return TownPop >= 103 && TownPop <= 107; }},
      {12, 1, "0\n", "[A beggar approaches and asks for a dollar]\n1) Give him $1\n2) Give him $2\n"
                     "3) Give him $100\n4) Attack him\n\n0) Ignore him\n",
       [] { return player_Money == 100; }},
  };
  for (const Case& c : cases) {
    TownPop = 100;
    RegionLevel = c.level;
    player_Money = 100;
    const std::string out = Event(c.roll, c.input);
    if (*c.shows) EXPECT_NE(out.find(c.shows), std::string::npos) << c.roll << ":\n" << out;
    else EXPECT_EQ(out, "") << c.roll;
    EXPECT_TRUE(c.changed()) << c.roll;
    EXPECT_EQ(Settled, 1);
  }
  // These rolls do nothing, so they can share the population of 100 and level 1 set for the last
  // row above. Roll 13 has a test of its own.
  for (int roll : {6, 7, 8, 9, 10, 11, 14, 60, 119}) {
    EXPECT_EQ(Event(roll), "") << roll;
    EXPECT_EQ(TownPop, 100);
    EXPECT_EQ(RegionLevel, 1);
  }
}

TEST_F(TownEventsTest, RaiderDemandAnswers) {
  struct Case {
    int raider_blood, str;
    const char* input;
    const char* error;
  };
  // The choices on offer depend on the player. Without RaiderBlood there are two, with it a third
  // appears, and a fourth needs great strength as well. The answers before the final 1 are out of
  // range for their row.
  const Case cases[] = {
      {0, 5, "3\n0\n1\n", "[ERROR: PLEASE ENTER BETWEEN 1 AND 2]\n"},
      {1, -1000, "4\n1\n", "[ERROR: PLEASE ENTER EITHER 1 OR 3]\n"},
      {1, 100000, "0\n5\n1\n", "[ERROR: PLEASE ENTER EITHER 1 OR 4]\n"},
  };
  for (const Case& c : cases) {
    RaiderBlood = c.raider_blood;
    player_Str = c.str;
    player_Money = 12.5f;
    const std::string out = Event(3, c.input);
    EXPECT_NE(out.find(c.error), std::string::npos) << c.input;
    // An answer is one digit and a line break, so half the input's length is the number of
    // answers. The last one is accepted and the rest give an error: "3\n0\n1\n" has 6 characters,
    // 3 answers and 2 errors.
    EXPECT_EQ(Count(out, "[ERROR"), static_cast<int>(std::string(c.input).size() / 2) - 1) << c.input;
    EXPECT_EQ(out.find("3) Tell him to fuck off [Raider Blood]\n") != std::string::npos, c.raider_blood == 1);
    EXPECT_EQ(out.find("[Greater Strength]") != std::string::npos, c.str > 0 && c.raider_blood == 1);
    EXPECT_FLOAT_EQ(player_Money, 0);
  }
}

TEST_F(TownEventsTest, RaiderDemandTakingsAnswer) {
  RaiderBlood = 1;
  player_Str = 100000;
  player_Int = 6;
  bool took = false;
  for (unsigned seed = 1; seed < 60 && !took; ++seed) {
    Seed(seed);
    // Set to 0 for each seed, so that the money afterwards is exactly what the raider handed over.
    player_Money = 0;
    xp = 0;
    const std::string out = Event(3, "4\n");
    // The same answer can end in other ways, and seeds that lead there are passed over.
    if (out.find("hands you his days takings") == std::string::npos) continue;
    took = true;
    EXPECT_GE(player_Money, 50);
    EXPECT_LE(player_Money, 149);
    EXPECT_EQ(xp, 60);
    EXPECT_NE(out.find("[+60 xp]\n"), std::string::npos);
  }
  EXPECT_TRUE(took);
}

TEST_F(TownEventsTest, BeggarGiftsTheMoneyMustCover) {
  // Half a dollar short of the $100 gift, so it is refused and the purse stays as it is. Exactly
  // 100 is accepted and leaves nothing.
  player_Money = 99.5f;
  EXPECT_NE(Event(12, "3\n").find("You go to hand the beggar the money before you realise you don't have it, he "
                                  "looks sad\n"),
            std::string::npos);
  EXPECT_FLOAT_EQ(player_Money, 99.5f);
  player_Money = 100;
  const std::string out = Event(12, "3\n");
  EXPECT_EQ(out.find("he looks sad"), std::string::npos);
  EXPECT_FLOAT_EQ(player_Money, 0);
  // Either ending counts, because what follows the gift is left to chance.
  EXPECT_TRUE(out.find("The beggar thanks you\n[+5 xp]\n") != std::string::npos ||
              out.find("he produces a ") != std::string::npos);
}

TEST_F(TownEventsTest, DisbandingOnlyInASmallSettlement) {
  // One person above the limit: none of the 100 seeds may disband the town. At 30 it can happen,
  // but need not on a given roll.
  TownPop = 31;
  for (unsigned seed = 1; seed <= 100; ++seed) {
    Seed(seed);
    Event(13);
    EXPECT_EQ(Settled, 1);
  }
  TownPop = 30;
  bool disbanded = false;
  for (unsigned seed = 1; seed <= 200 && !disbanded; ++seed) {
    Seed(seed);
    const std::string out = Event(13);
    // A roll that does not disband the town has to stay silent. Settled is still 1 then, so the
    // next seed needs no reset.
    if (Settled == 1) {
      EXPECT_EQ(out, "");
      continue;
    }
    disbanded = true;
    // Searching backwards from position 0 can match only at the very start, so the announcement
    // must be the first thing printed.
    EXPECT_EQ(out.rfind("The residents of Rustwell have decided under popular vote to disband the town, the split "
                        "comes after ",
                        0),
              0u);
    EXPECT_EQ(out.find('\f'), std::string::npos);
  }
  EXPECT_TRUE(disbanded);
}

}  // namespace
}  // namespace vh
