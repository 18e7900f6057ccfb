/*
 * Tests the two multi-step crossings, the mountain climb and the storm, both whole and one step at
 * a time. MountainClimb and StormCrossing roll a length and show it counting down, with one event
 * for each step, while Climbing and Storming are called directly to pin a single event. Most tests
 * script the rolls as pairs of bound and result, in the order the code draws them, so a change in
 * that order breaks the scripts. EncounterPop holds what is left of the crossing, Loop1 reads 1
 * after a finished step, and a death leaves a step as a LifeOver exception. The last test runs a
 * thousand seeds to show that crossings end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "items/state.h"
#include "platform/random.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/crossings.h"
#include "world/encounter_fixture.h"
#include "world/encounters.h"
#include "world/roll_script.h"
#include "world/state.h"

namespace vh {
namespace {

using test::CountOf;
using test::Shows;

// Adds a stormy mountain region, where both crossings can happen, and helpers for reading and
// removing the record a death writes.
class CrossingsTest : public test::EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    InRegion("Polly Mountain", "Mountains", "Stormy");
  }
  // The grave record's line that starts with the label ("" when missing).
  std::string GraveLine(int level, const std::string& label) const {
    const std::string grave = ReadFile("Graveyard/Tess [Level " + std::to_string(level) + "].txt");
    // The newline in front ties the label to the start of a line, so the same word inside another
    // line is not matched.
    const size_t at = grave.find("\n" + label);
    // Skips that newline and takes the text up to the next one. When the line is the last and has
    // no newline, the count becomes huge and substr stops at the end of the text.
    return at == std::string::npos ? "" : grave.substr(at + 1, grave.find('\n', at + 1) - at - 1);
  }
  // Deaths with the same name and level share a file name, so a test with several of them clears
  // the folder in between.
  void RemoveGrave() const { std::filesystem::remove_all(dir_ / "Graveyard"); }
  // Enough Enter waits and loot-screen exits for any crossing.
  static std::string Answers(int n = 400) { return Repeated("0\n", n); }
};

// Openings of the texts for the four events that Mountaineer can turn away. There are five because
// the cut event has two wordings, one for arm, leg and chest and another for the head.
constexpr const char* kAvoidable[] = {"You slip and fall", "You cut your", "You bang your head", "coins slip",
                                      "a rock from above"};

TEST_F(CrossingsTest, AClimbOfOneFoot) {
  // The height is the roll of 15 plus 1, so 0 gives one foot. A 7 on the roll of 13 is the plain
  // step, in which nothing happens.
  test::ScriptRolls({{15, 0}, {13, 7}});
  SetInput("\n");
  MountainClimb();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you begin to climb up the mountain over a small chunk of rock\n")) << out;
  EXPECT_EQ(CountOf(out, " Feet left to climb\n"), 1);
  EXPECT_TRUE(Shows(out, "\n1 Feet left to climb\n"));
  EXPECT_TRUE(Shows(out, "you climb further up the mountain\n"));
  EXPECT_TRUE(test::EndsWith(
      out, "you make it to the top of your climb and continue on along the mountain\nPress any key to continue . . . \n"));
  EXPECT_EQ(EncounterPop, 0);
  EXPECT_EQ(Region, 0);
  EXPECT_EQ(Loop1, 1);
}

// The rows sit on both edges of each height band: up to 2, 3 to 5, 6 to 9, 10 to 12 and 13 to 15
// feet.
TEST_F(CrossingsTest, TheClimbsOpeningAndCountDownByHeight) {
  struct Case {
    int feet;
    const char* opening;
  };
  const Case cases[] = {{2, "over a small chunk of rock"}, {3, "over a little stretch of rock"},
                        {5, "over a little stretch of rock"}, {6, "over a stretch of rock"},
                        {9, "over a stretch of rock"},        {10, "over a large stretch of rock"},
                        {12, "over a large stretch of rock"}, {13, "over a huge long stretch of rock"},
                        {15, "over a huge long stretch of rock"}};
  // The scripts below fix the height alone. The events of the steps are left to chance, so the
  // hero must be strong enough to survive them.
  test::MakeChampion();
  for (const Case& c : cases) {
    Region = 1;
    test::ScriptRolls({{15, c.feet - 1}});
    SetInput(Answers());
    MountainClimb();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, std::string("you begin to climb up the mountain ") + c.opening + "\n")) << c.feet;
    // One count line per foot, whatever events the steps bring: nothing on a climb adds or removes
    // feet.
    EXPECT_EQ(CountOf(out, " Feet left to climb\n"), c.feet);
    const size_t first = out.find(std::to_string(c.feet) + " Feet left to climb\n");
    const size_t last = out.find("\n1 Feet left to climb\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LE(first, last);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CrossingsTest, MountaineerAvoidsTheBadEvents) {
  struct Case {
    int perk;
    int perk_roll;  // the roll of 3 (unused at 0 and 3)
    bool avoided;
  };
  // The rows fit one rule: the event is avoided when perk plus roll reaches 3. Perk 1 with a 2
  // avoids it and with a 1 does not; perk 2 needs only a 1. At 0 and 3 the outcome is settled
  // without a roll.
  const Case cases[] = {{0, 0, false}, {1, 2, true}, {1, 1, false}, {2, 1, true}, {2, 0, false}, {3, 0, true}};
  for (const Case& c : cases) {
    Mountaineer = c.perk;
    player_Hp = player_Hp_Max = 1000;
    // After the turned-away rock comes a fresh roll; else the rock's own roll.
    const std::pair<int, int> next = c.avoided ? std::pair{13, 7} : std::pair{3, 0};
    // Only perks 1 and 2 draw the roll of 3, so it is scripted for them alone. Perk 1 with a 2,
    // for example, draws 3 of 13 for the rock, 2 of 3 to avoid it, then 7 of 13 for the plain
    // step.
    if (c.perk == 1 || c.perk == 2) {
      test::ScriptRolls({{13, 3}, {3, c.perk_roll}, next});
    } else {
      test::ScriptRolls({{13, 3}, next});
    }
    SetInput("");
    Climbing();
    const std::string out = TakeOutput();
    // A falling rock (3) turned away becomes a fresh roll: 7.
    EXPECT_EQ(out, c.avoided ? "you climb further up the mountain\n" : "a rock from above falls down but misses you\n")
        << c.perk << " " << c.perk_roll;
    EXPECT_EQ(Loop1, 1);
  }

  // With Mountaineer 3 no step ever shows one of the four bad events.
  Mountaineer = 3;
  platform::Srand(7);
  SetInput(Answers(300));
  // Calls the single step directly, so no height ends the run and 300 events are drawn in a row.
  for (int step = 0; step < 300; ++step) Climbing();
  const std::string out = TakeOutput();
  for (const char* bad : kAvoidable) EXPECT_FALSE(Shows(out, bad)) << bad;
  EXPECT_TRUE(Shows(out, "you climb further up the mountain\n"));
  // Seeing the plain step and the crevice shows that harmless events still come, so the missing
  // bad ones are not just a run without events.
  EXPECT_TRUE(Shows(out, "you notice something in a small rocky crevice"));
}

TEST_F(CrossingsTest, FallsWoundOrKill) {
  struct Case {
    int row;
    int roll;      // of player_Level x f
    int hp;
    int max_hp;
    bool dies;
    const char* shown;
    int max_after;
  };
  // Level 2: row 0 rolls 20 and adds 80, row 1 rolls 14 and adds 60.
  const Case cases[] = {
      {0, 5, 85, 200, true, "You slip and fall, the fall is lethal causing you 85 damage, you die on impact\n", 200},
      {0, 5, 86, 200, false,
       "You slip and fall, the fall is lethal causing you 85 damage, you manage to survive but with severe wounds\n"
       "[-40 Max Hp]\n",
       160},
      {1, 13, 200, 200, false,
       "You slip and fall, the fall is deadly causing you 73 damage, you manage to survive but with severe wounds\n"
       "[-30 Max Hp]\n",
       170},
      // Maximum health never falls below 1.
      {0, 0, 100, 30, false, "causing you 80 damage, you manage to survive but with severe wounds\n[-40 Max Hp]\n", 1},
  };
  for (const Case& c : cases) {
    // A death resets the hero, so name and level are set again for each case. Both go into the
    // name of the grave file read below, and the level also sets the bound of the damage roll.
    PlayerName = "Tess";
    player_Level = 2;
    Op_Name = "Old Cause";
    player_Hp = c.hp;
    player_Hp_Max = c.max_hp;
    // The bound of the last roll grows with level: 10 per level in row 0 and 7 in row 1, so 20 and
    // 14 at level 2.
    test::ScriptRolls({{13, 0}, {2, c.row}, {c.row == 0 ? 20 : 14, c.roll}});
    SetInput("");
    if (c.dies) {
      // The record is written before the exception leaves the step, so it can be read right after
      // the catch.
      EXPECT_THROW(Climbing(), LifeOver);
      // No cause of death of its own: the grave names the last opponent.
      EXPECT_TRUE(Shows(ReadFile("Graveyard/Tess [Level 2].txt"), "the last thing he saw was a Old Cause in"));
    } else {
      Climbing();
      EXPECT_EQ(player_Hp_Max, c.max_after);
    }
    EXPECT_TRUE(Shows(TakeOutput(), c.shown));
  }
}

TEST_F(CrossingsTest, CutsAndTheirAftermath) {
  // The cut picks arm, leg, chest or head as 0 to 3, and each has its own damage bound. Damage is
  // the roll plus 1, so a 9 on the arm's roll of 10 costs 10 health.
  struct Case {
    int cut;
    int bound;
    int roll;
    int follow;  // the roll of 3; 0 brings the follow-up
    int xp;
    const char* shown;
    int hp_after;
    int str_after;
    int agi_after;
    int xp_after;
  };
  // A follow of 0 brings the aftermath: 2 Str for the arm, 2 Agi for the leg, and 50 xp for the
  // head. With 49 xp the loss is reported as set to zero, with exactly 50 as a plain -50, and 75
  // leaves 25.
  const Case cases[] = {
      {0, 10, 9, 0, 0, "You cut your arm on a rock doing 10 damage\n[-10 hp]\nShortly after the cut your arm begins "
                       "to swell\n[-2 Str]\n", 90, 3, 3, 0},
      {1, 9, 0, 1, 0, "You cut your leg on a rock doing1 damage\n[-1 hp]\n", 99, 5, 3, 0},
      // Agility 3 loses 2; a second swell would stop at 1.
      {1, 9, 4, 0, 0, "You cut your leg on a rock doing5 damage\n[-5 hp]\nShortly after the cut your leg begins to "
                      "swell\n[-2 Agi]\n", 95, 5, 1, 0},
      {2, 7, 6, 0, 0, "You cut your chest on a rock doing 7 damage\n[-7 hp]\n", 93, 5, 3, 0},
      {3, 14, 13, 0, 49, "You bang your head on a rock doing14 damage\n[-14 hp]\nShortly after the bump your head "
                         "begins to ache\n[xp set to zero]\n", 86, 5, 3, 0},
      {3, 14, 13, 0, 50, "Shortly after the bump your head begins to ache\n[-50 xp]\n", 86, 5, 3, 0},
      {3, 14, 0, 0, 75, "[-50 xp]\n", 99, 5, 3, 25},
  };
  for (const Case& c : cases) {
    player_Hp = player_Hp_Max = 100;
    player_Str = 5;
    player_Agi = 3;
    xp = c.xp;
    // A cut to the chest has no aftermath, so it draws no roll of 3.
    if (c.cut == 2) {
      test::ScriptRolls({{13, 1}, {4, c.cut}, {c.bound, c.roll}});
    } else {
      test::ScriptRolls({{13, 1}, {4, c.cut}, {c.bound, c.roll}, {3, c.follow}});
    }
    SetInput("");
    Climbing();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(player_Hp, c.hp_after) << c.cut;
    EXPECT_EQ(player_Str, c.str_after) << c.cut;
    EXPECT_EQ(player_Agi, c.agi_after) << c.cut;
    EXPECT_EQ(xp, c.xp_after) << c.cut;
  }

  // A cut that takes the last health is not a death until the status header.
  player_Hp = 1;
  // A chest roll of 6 does 7 damage, so 1 health becomes -6: the step neither stops at 0 nor
  // throws.
  test::ScriptRolls({{13, 1}, {4, 2}, {7, 6}});
  Climbing();
  EXPECT_EQ(player_Hp, -6);
}

TEST_F(CrossingsTest, CoinsAndRocksAndTraining) {
  struct Case {
    int event;
    int bound;
    int roll;
    float money;
    const char* shown;
    float money_after;
    int str_after;
    int agi_after;
  };
  // The coins lost are the roll plus 2. With 50 in the pocket a 47 takes 49 and leaves 1, while a
  // 48 takes 50 and so counts as losing them all. A rock misses on 0, hits the arm on 1 and the
  // leg on 2.
  const Case cases[] = {
      {2, 100, 0, 2.0f, "All of your coins slip out of your pocket as you climb\n", 0.0f, 5, 3},
      {2, 100, 48, 50.0f, "All of your coins slip out of your pocket as you climb\n", 0.0f, 5, 3},
      {2, 100, 47, 50.0f, "A bunch of coins slip out of your pocket and tumble down the mountain\n[-$49]\n", 1.0f, 5, 3},
      // Money already below 0 comes back to 0.
      {2, 100, 10, -5.0f, "All of your coins slip out of your pocket as you climb\n", 0.0f, 5, 3},
      {3, 3, 0, 9.0f, "a rock from above falls down but misses you\n", 9.0f, 5, 3},
      {3, 3, 1, 9.0f, "a rock from above falls down hitting you in the arm\n[-1 Str]\n", 9.0f, 4, 3},
      {3, 3, 2, 9.0f, "a rock from above falls down hitting you in the leg\n[-1 Agi]\n", 9.0f, 5, 2},
      {12, 2, 0, 9.0f, "You feel the climbing has made you stronger\n[+1 Str]\n", 9.0f, 6, 3},
      {12, 2, 1, 9.0f, "You feel the climbing has made you more agile\n[+1 Agi]\n", 9.0f, 5, 4},
  };
  for (const Case& c : cases) {
    player_Money = c.money;
    player_Str = 5;
    player_Agi = 3;
    test::ScriptRolls({{13, c.event}, {c.bound, c.roll}});
    SetInput("");
    Climbing();
    // Compares the whole output, so an extra line or a key prompt would fail the case.
    EXPECT_EQ(TakeOutput(), c.shown);
    EXPECT_FLOAT_EQ(player_Money, c.money_after);
    EXPECT_EQ(player_Str, c.str_after);
    EXPECT_EQ(player_Agi, c.agi_after);
  }

  // Strength and agility of 1 stay at 1 under a falling rock.
  player_Str = 1;
  // Event 3 with a 1 is the rock that hits the arm, which would otherwise take Str from 1 to 0.
  test::ScriptRolls({{13, 3}, {3, 1}});
  Climbing();
  EXPECT_EQ(player_Str, 1);
}

TEST_F(CrossingsTest, TheCreviceGivesLooterPlusThreeItemsAndNoMoney) {
  Looter = 2;
  // Starting from nothing, any coins handed out with the items would show in the last check.
  player_Money = 0.0f;
  test::ScriptRolls({{13, 4}});
  SetInput("0\n");
  Climbing();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you notice something in a small rocky crevicePress any key to continue . . . \n")) << out;
  EXPECT_TRUE(Shows(out, "[5 items]\n"));
  EXPECT_FLOAT_EQ(player_Money, 0.0f);
}

// Climb is the switch that picks which of two pictures a step shows. Each step flips it, and
// climbs and storms share it.
TEST_F(CrossingsTest, PicturesTakeTurnsAcrossCrossings) {
  Climb = 0;
  test::MakeChampion();
  // A 1 on the roll of 15 gives two feet, and both steps are plain, so the switch flips twice and
  // returns to 0.
  test::ScriptRolls({{15, 1}, {13, 7}, {13, 7}});
  SetInput(Answers());
  MountainClimb();
  EXPECT_EQ(Climb, 0);  // second frame (0 to 1), then the first (1 to 0)
  const std::string climb = TakeOutput();
  const size_t two = climb.find("2 Feet left to climb\n");
  const size_t one = climb.find("\n1 Feet left to climb\n");
  ASSERT_NE(one, std::string::npos);
  // Compares a slice of each screen, starting 60 characters on so that the differing count lines
  // are left out. The first screen is cut off where the second begins, so the two slices cannot
  // overlap.
  EXPECT_NE(climb.substr(two, one - two).substr(60, 300), climb.substr(one).substr(60, 300));

  // The storm that follows goes on from where the climb left the switch.
  Region = 1;
  // A storm of one yard with one plain step flips the switch once, from 0 to 1.
  test::ScriptRolls({{10, 0}, {8, 3}});
  SetInput("\n");
  StormCrossing();
  EXPECT_EQ(Climb, 1);
}

TEST_F(CrossingsTest, AStormOfOneYard) {
  // Swept back by 1: the count comes back to 1 and the crossing goes on.
  test::MakeChampion();
  test::ScriptRolls({{10, 0}, {8, 1}, {2, 0}, {8, 3}});
  // These answers also feed the second storm below, which sets no input of its own.
  SetInput(Answers());
  StormCrossing();
  std::string out = TakeOutput();
  EXPECT_TRUE(Shows(out, "you get caught in a tiny storm\n")) << out;
  EXPECT_TRUE(Shows(out, "You get swept back into the storm\n[+1 Yards left]\n"));
  // The sweep adds 1 and the step takes 1 off, so the count reads 1 on both screens.
  EXPECT_EQ(CountOf(out, "\n1 Yards before you're clear of the storm\n"), 2);
  EXPECT_TRUE(Shows(out, "You press on through the storm\n"));
  EXPECT_TRUE(test::EndsWith(out, "you make it out of the storm and continue on\nPress any key to continue . . . \n"));
  EXPECT_EQ(Region, 0);

  // Swept back by 2: 2 yards are left after the step.
  Region = 1;
  test::ScriptRolls({{10, 0}, {8, 1}, {2, 1}, {8, 3}, {8, 3}});
  StormCrossing();
  out = TakeOutput();
  EXPECT_TRUE(Shows(out, "[+2 Yards left]\n"));
  EXPECT_TRUE(Shows(out, "\n2 Yards before you're clear of the storm\n"));
  // The count goes 1 + 2 - 1 = 2 after the sweep, then 1, then out: three screens showing 1, 2 and
  // 1.
  EXPECT_EQ(CountOf(out, " Yards before you're clear of the storm\n"), 3);
}

TEST_F(CrossingsTest, BlownTowardsTheEdgeOrOutOfTheStorm) {
  struct Case {
    int yards;
    int blown;  // the roll of 2: 1 or 2 yards
    const char* shown;
    int screens;
  };
  // From 3 yards, 2 blown and 1 for the step reach 0, so one screen is enough. From 5, 1 blown and
  // 1 for the step leave 3, and the screens show 5, 3, 2 and 1.
  const Case cases[] = {
      {1, 0, "You get blown out of the storm\n[Escaped the storm]\n", 1},
      {3, 1, "You get blown out of the storm\n[Escaped the storm]\n", 1},
      {5, 0, "You get blown towards the edge of the storm\n[-1 Yards left]\n", 4},
  };
  for (const Case& c : cases) {
    Region = 1;
    // The three plain steps at the end are for the row of 5 yards; the other two rows are out
    // before they need them.
    test::ScriptRolls({{10, c.yards - 1}, {8, 2}, {2, c.blown}, {8, 3}, {8, 3}, {8, 3}});
    SetInput(Answers());
    StormCrossing();
    const std::string out = TakeOutput();
    EXPECT_TRUE(Shows(out, c.shown)) << out;
    EXPECT_EQ(CountOf(out, " Yards before you're clear of the storm\n"), c.screens) << c.yards;
    // Being blown out can overshoot: from 1 yard, 1 blown and 1 for the step go below 0, so the
    // count need not end at exactly 0.
    EXPECT_LE(EncounterPop, 0);
    EXPECT_EQ(Region, 0);
  }
}

TEST_F(CrossingsTest, StormHitsAndThrows) {
  struct Case {
    int event;
    int kind;  // the event's own roll of 2
    int bound;
    int roll;
    int hp;
    int max_hp;
    bool dies;
    const char* shown;
    int max_after;
  };
  // Each kind adds its roll to a base: 5 for both rocks, 15 for a hard throw and 3 for a light
  // one. A 5 on the hard throw does 20 damage, which kills at 20 health and leaves 1 at 21.
  // Maximum health of 3 less 5 stops at 1.
  const Case cases[] = {
      {0, 0, 5, 4, 9, 100, true, "You get hit by an airborne rock, It hits you in the chest for 9 damage, you die "
                                    "on impact\n", 100},
      {0, 1, 15, 0, 10, 100, false, "You get hit by an airborne rock, It hits you in the head for 5 damage, you "
                                      "continue on\n", 100},
      // A hard throw that leaves exactly 0 kills and still costs 5 maximum health.
      {7, 0, 25, 5, 20, 100, true, "You are thrown onto your back, you fall hard, taking 20 damage and you die on "
                                     "impact\n", 95},
      {7, 0, 25, 5, 21, 100, false, "You are thrown onto your back, you fall hard, taking 20 damage but you "
                                      "continue on\n[-20Hp]\n[-5 Max Hp]\n", 95},
      {7, 0, 25, 0, 100, 3, false, "[-15Hp]\n[-5 Max Hp]\n", 1},
      {7, 1, 5, 4, 100, 100, false, "You are thrown onto your back, you fall, taking 7 damage but you continue "
                                      "on\n[-7Hp]\n", 100},
  };
  for (const Case& c : cases) {
    // A death resets the hero, so everything the grave record is checked for is set again in each
    // case.
    PlayerName = "Tess";
    player_Level = 1;
    player_Hp = c.hp;
    player_Hp_Max = c.max_hp;
    Op_Name = "Old Cause";
    test::ScriptRolls({{8, c.event}, {2, c.kind}, {c.bound, c.roll}});
    SetInput("");
    if (c.dies) {
      EXPECT_THROW(Storming(), LifeOver);
      EXPECT_TRUE(Shows(ReadFile("Graveyard/Tess [Level 1].txt"), "the last thing he saw was a Old Cause in"));
      // The grave record was written before the reset of the death.
      EXPECT_TRUE(test::EndsWith(GraveLine(1, "Health"), "- " + std::to_string(c.max_after)));
      // The next fatal case writes a grave under the same name, so this one must be gone before
      // that one is read.
      RemoveGrave();
    } else {
      Storming();
      EXPECT_EQ(Loop1, 1);
      EXPECT_EQ(player_Hp_Max, c.max_after);
    }
    // Holds for both ends, because the text printed before the exception is still there to be
    // taken.
    EXPECT_TRUE(Shows(TakeOutput(), c.shown));
  }
}

TEST_F(CrossingsTest, OnlyInTheirRegions) {
  RegionType = "Desert";
  MountainClimb();
  RegionSubtype = "";
  StormCrossing();
  EXPECT_EQ(TakeOutput(), "");
  // A crossing that declines prints nothing and leaves Region at 1, so the area is not used up.
  EXPECT_EQ(Region, 1);
}

// A thousand seeded crossings of each kind: every climb takes exactly its
// height in steps, and every storm, swept back or not, comes out within a
// bound of steps.
TEST_F(CrossingsTest, EveryCrossingEnds) {
  constexpr int kStormStepBound = 60;
  int longest_storm = 0;
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    // A fresh hero for every seed, so that wounds and lost strength do not pile up over a thousand
    // crossings.
    test::MakeChampion();
    player_Level = 5;
    // Cycles through 0 to 3, so climbs are run at every level of the perk the tests use.
    Mountaineer = static_cast<int>(seed % 4);
    player_Money = 100.0f;
    Region = 1;
    platform::Srand(seed);
    SetInput(Answers(200));
    MountainClimb();
    std::string out = TakeOutput();
    const std::string head = "you begin to climb up the mountain over ";
    ASSERT_TRUE(Shows(out, head)) << "seed " << seed;
    // Reads the rolled height back from the first screen: the digits lie between the previous
    // newline and " Feet", so a line "12 Feet left to climb" gives 12. That is then the number of
    // count lines expected.
    const size_t first = out.find(" Feet left to climb\n");
    const size_t start = out.rfind('\n', first) + 1;
    const int feet = std::stoi(out.substr(start, first - start));
    EXPECT_EQ(CountOf(out, " Feet left to climb\n"), feet) << "seed " << seed;
    // A crossing that did not finish ends the test at once, as the seeds after it would add only
    // noise.
    ASSERT_EQ(Region, 0) << "seed " << seed;

    // The generator is not seeded again, so the storm draws on from where the climb stopped.
    Region = 1;
    SetInput(Answers(200));
    StormCrossing();
    out = TakeOutput();
    const int steps = CountOf(out, " Yards before you're clear of the storm\n");
    // A storm starts at 10 yards or fewer, being a roll of 10 plus 1, so a count of steps above 10
    // can only come from being swept back.
    longest_storm = std::max(longest_storm, steps);
    EXPECT_LE(steps, kStormStepBound) << "seed " << seed;
    EXPECT_TRUE(Shows(out, "you make it out of the storm and continue on\n")) << "seed " << seed;
    ASSERT_EQ(Region, 0) << "seed " << seed;
  }
  EXPECT_GT(longest_storm, 10);  // some storm was swept back beyond its length
}

}  // namespace
}  // namespace vh
