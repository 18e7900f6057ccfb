/*
 * Drives dungeon generation through the global game state: the region is set first, chance is
 * fixed by scripted rolls or a seed or left free over many runs, and the globals and printed text
 * are read back. Scripted rolls are taken in the order the generator asks for them, so a script
 * must list the kind before the areas. The typed answers move on instead of entering, so a
 * generation returns without the dungeon being played.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_roll.h"
#include "combat/state.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "dungeons/steps.h"
#include "items/state.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class DungeonGeneratorTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartInTheRegion();
  }
  // Separate from SetUp because a test that calls ResetToStart midway has to put the same region
  // back before it generates again.
  void StartInTheRegion() {
    Region = 1;
    RegionName = "Ashfall Reach";
    RegionType = "Desert";
    RegionLevel = 1;
  }
  void TearDown() override {
    // Empties the script before the base fixture goes down, so rolls a test left unused cannot
    // answer for a later one.
    ScriptCombatRolls({});
    GameTest::TearDown();
  }
  // One generation that moves on at once: "2" moves on from an open
  // dungeon; at a locked one it opens the pick menu, where "3" goes back.
  void GenerateAndMoveOn() {
    SetInput("2\n3\n");
    DungeonGenerator();
  }
};

TEST_F(DungeonGeneratorTest, Adjectives) {
  struct Case {
    int roll;
    // The two False rows have the same input apart from this: a roll of 0 gives 5 occupants and 0
    // xp, a roll of 2 gives 7 and 2.
    int false_roll;  // the roll of 3 of "False "
    const char* name;
    int pop, size, xp, op_str, op_hp, op_xp;
    // Expected return value. Having no occupants does not decide it: Abandoned and Cleared both
    // end with 0, yet just Abandoned returns false.
    bool goes_on;
  };
  // Before each: "Sewer", 4 occupants, 5 areas, 20 xp; occupant 10 str, 20 hp, 30 xp.
  const Case cases[] = {
      {0, 0, "Dirty Sewer", 4, 5, 20, 10, 20, 30, true},
      {4, 0, "Deathridden Sewer", 14, 5, 120, 10, 20, 30, true},
      {11, 0, "Abandoned Sewer", 0, 5, 20, 10, 20, 30, false},
      {13, 0, "Demonic Sewer", 9, 5, 170, 25, 20, 80, true},
      {15, 0, "Infamous Sewer", 4, 5, 95, 42, 20, 90, true},
      {17, 0, "Cleared Sewer", 0, 5, 1, 10, 20, 30, true},
      {18, 0, "False Sewer", 5, 1, 0, 10, 20, 30, true},
      {18, 2, "False Sewer", 7, 1, 2, 10, 20, 30, true},
      {19, 0, "Atomic Sewer", 4, 5, 95, 50, 100, 300, true},
      {20, 0, "Lonely Sewer", 1, 5, 20, 10, 20, 30, true},
  };
  for (const Case& c : cases) {
    // The adjective changes these globals in place, so every row starts from fresh values;
    // otherwise the changes of earlier rows would pile up.
    DungeonName = "Sewer";
    DungeonPop = 4;
    DungeonSize = 5;
    DungeonXp = 20;
    Op_Str = 10;
    Op_Hp = 20;
    Op_xp = 30;
    ScriptCombatRolls({c.false_roll});
    const bool goes_on = dungeon::ApplyDungeonAdjective(c.roll);
    const std::string label = "adjective " + std::to_string(c.roll);
    EXPECT_EQ(DungeonName, c.name) << label;
    EXPECT_EQ(DungeonPop, c.pop) << label;
    EXPECT_EQ(DungeonSize, c.size) << label;
    EXPECT_EQ(DungeonXp, c.xp) << label;
    EXPECT_EQ(Op_Str, c.op_str) << label;
    EXPECT_EQ(Op_Hp, c.op_hp) << label;
    EXPECT_EQ(Op_xp, c.op_xp) << label;
    EXPECT_EQ(goes_on, c.goes_on) << label;
  }
}

TEST_F(DungeonGeneratorTest, LaterAdjectivesStandInFrontAndAddToACleared) {
  DungeonName = "Cave";
  DungeonPop = 6;
  DungeonXp = 50;
  // Order matters here. Cleared first brings the dungeon down to 0 occupants and 1 xp, then the
  // second adjective adds 1 and 10, which gives 1 and 11 and puts its word in front.
  dungeon::ApplyDungeonAdjective(17);
  dungeon::ApplyDungeonAdjective(10);
  EXPECT_EQ(DungeonName, "Odd Cleared Cave");
  EXPECT_EQ(DungeonPop, 1);
  EXPECT_EQ(DungeonXp, 11);
}

TEST_F(DungeonGeneratorTest, AtomicSaturatesAStrongOccupant) {
  // The table above shows Atomic multiplying strength and hp by 5 and xp by 10. Each of these
  // starting values would pass INT_MAX that way, and signed overflow is undefined, so the result
  // has to stop at INT_MAX.
  Op_Str = INT_MAX / 2;
  Op_Hp = INT_MAX / 3;
  Op_xp = INT_MAX / 4;
  dungeon::ApplyDungeonAdjective(19);
  EXPECT_EQ(Op_Str, INT_MAX);
  EXPECT_EQ(Op_Hp, INT_MAX);
  EXPECT_EQ(Op_xp, INT_MAX);
}

TEST_F(DungeonGeneratorTest, DeadRegionsHoldNobody) {
  RegionSubtype = "Dead";
  for (int n = 0; n < 150; ++n) {
    GenerateAndMoveOn();
    ASSERT_EQ(DungeonPop, 0) << "dungeon " << n << ": " << DungeonName;
    EXPECT_EQ(ForceDungeon, 0);
  }
}

TEST_F(DungeonGeneratorTest, NomansOccupantsAreNeverHumanAndTheBoundKeepsLaterKindsOut) {
  RegionSubtype = "Nomans";
  for (int n = 0; n < 150; ++n) {
    // Set again on every pass because a generation puts it back to 0, as the check below confirms;
    // set once, it would bound just the first dungeon.
    ForceDungeon = 20;
    GenerateAndMoveOn();
    const std::string label = "dungeon " + std::to_string(n) + ": " + DungeonName;
    EXPECT_EQ(ForceDungeon, 0) << label;
    ASSERT_LE(DungeonType, 9) << label;
    // Type 7 is exempt: its occupant may be human even in this region.
    if (DungeonType != 7) {
      EXPECT_EQ(Op_Human, 0) << label << " held " << Op_Name;
    }
  }
}

TEST_F(DungeonGeneratorTest, TheKindRollTakesTheBound) {
  struct Case {
    // The rolls 22 and 43 lie beyond their bounds of 20 and 22 on purpose. 22 wraps at 20 to 2,
    // which is also one of the one-room rolls in OneRoomKindsTakeNoAreaRoll.
    int force, roll;
    const char* name;
    int type, size;
  };
  // Rolls: the kind, then its areas (none for the one-room kinds).
  const Case cases[] = {
      {20, 22, "Small Sewer", 1, 1},
      {0, 15, "Shack", 8, 1},
      {22, 43, "Central Airforce Base", 12, 11},
  };
  for (const Case& c : cases) {
    ForceDungeon = c.force;
    // Only the kind and area rolls are scripted; the creature rolls freely.
    if (c.size == 1) {
      ScriptCombatRolls({c.roll});
    } else {
      ScriptCombatRolls({c.roll, 0});
    }
    GenerateAndMoveOn();
    ScriptCombatRolls({});
    EXPECT_EQ(DungeonType, c.type) << c.name;
    // Searched for rather than compared, since an adjective may stand in front of the kind's name.
    EXPECT_NE(DungeonName.find(c.name), std::string::npos) << DungeonName;
    EXPECT_EQ(DungeonSize, c.size + 1) << c.name;
    EXPECT_EQ(ForceDungeon, 0);
  }
}

// A one-room kind takes no area roll: from the same seed and start its
// occupant is the one a kind whose area roll is scripted gets.
TEST_F(DungeonGeneratorTest, OneRoomKindsTakeNoAreaRoll) {
  const auto generate = [this](unsigned int seed, std::vector<int> rolls) {
    // Both runs must begin from equal state and the same seed. Scripted rolls then stand in for
    // the kind and the areas, so the free rolls that make the occupant start at the same point.
    ResetToStart();
    StartInTheRegion();
    Seed(seed);
    ScriptCombatRolls(std::move(rolls));
    GenerateAndMoveOn();
    ScriptCombatRolls({});
  };
  for (unsigned int seed = 1; seed <= 12; ++seed) {
    for (int one_room : {2, 15}) {
      generate(seed, {0, 3});  // "Sewer Mains", its areas
      const std::string name = Op_Name;
      const int level = Op_Lv;
      const int hp = Op_Hp;
      const int str = Op_Str;
      // Just one roll is scripted. Were an area roll taken as well, it would come from the seeded
      // rolls and shift the occupant away from the one saved above.
      generate(seed, {one_room});
      const std::string label = "seed " + std::to_string(seed) + ", " + DungeonName;
      EXPECT_EQ(Op_Name, name) << label;
      EXPECT_EQ(Op_Lv, level) << label;
      EXPECT_EQ(Op_Hp, hp) << label;
      EXPECT_EQ(Op_Str, str) << label;
    }
  }
}

TEST_F(DungeonGeneratorTest, AnOutpostIsNeverLockedAndItsRaidersAreNamed) {
  Tracker = 1;
  for (int n = 0; n < 20; ++n) {
    ScriptCombatRolls({24, 0});
    // One answer is enough for an open dungeon. At a locked one, "2" would open the pick menu,
    // which needs a further answer.
    SetInput("2\n");
    DungeonGenerator();
    ScriptCombatRolls({});
    const std::string out = TakeOutput();
    ASSERT_EQ(DungeonType, 13);
    EXPECT_EQ(LockLevel, 0);
    EXPECT_NE(out.find("you spot a raider outpost\n"), std::string::npos);
    EXPECT_EQ(out.find("1) Bash the lock"), std::string::npos);
    EXPECT_NE(out.find("Raider Outpost] (" + Op_Name + ")\n"), std::string::npos) << out;
    // " Raiders" is 8 characters long with its space. A shorter name would make substr throw
    // instead of failing the comparison.
    EXPECT_EQ(Op_Name.substr(Op_Name.size() - 8), " Raiders");
  }
}

TEST_F(DungeonGeneratorTest, GoingBackFromThePickMenuLeavesTheDungeon) {
  Tracker = 0;
  for (int n = 0; n < 300 && LockLevel == 0; ++n) {
    // Drops the text of the previous dungeon, so that after the loop the output holds the locked
    // one alone.
    TakeOutput();
    GenerateAndMoveOn();
  }
  ASSERT_NE(LockLevel, 0) << "no locked dungeon in 300";
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("[" + DungeonName + "] " + LockType + "\n\n1) Bash the lock\n2) Pick the lock\n3) Move on\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("1) Autopick\n2) Pick the lock\n\n3) Go Back\n"), std::string::npos);
  EXPECT_EQ(out.find("NOW ENTERING"), std::string::npos);
  EXPECT_EQ(out.find("Areas Left to clear"), std::string::npos);
  // Areas remain because the dungeon was left at its door and not played.
  EXPECT_GT(DungeonSize, 0);
}

}  // namespace
}  // namespace vh
