#include <gtest/gtest.h>

#include <string>

#include "combat/battle.h"
#include "combat/state.h"
#include "combat_fixture.h"
#include "core/state.h"

namespace vh {
namespace {

class PitFightTest : public test::CombatTest {
 protected:
  void Fighters(int hp1, int agi1, int hp2, int agi2) {
    Op_Name = "Cat(Red Corner)";
    Op_Hp = hp1;
    Op_Str = 5;
    Op_Agi = agi1;
    Op2_Name = "Cat(Blue Corner)";
    Op2_Hp = hp2;
    Op2_Str = 5;
    Op2_Agi = agi2;
  }
};

TEST_F(PitFightTest, EqualAgilityLetsTheOpponentRecordStrikeFirst) {
  Fighters(6, 4, 5, 4);
  // Red hits for 5 (no critical) and Blue, felled, does not strike back.
  ScriptCombatRolls({1, 7, 4});
  NpcCombat();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Contains(out, "Cat(Blue Corner)'s Health : 5\nCat(Red Corner)'s Health : 6\n"));
  EXPECT_TRUE(Contains(out, "Cat(Red Corner) attacks Cat(Blue Corner) for 5 damage\n"));
  EXPECT_FALSE(Contains(out, "Cat(Blue Corner) attacks"));
  EXPECT_TRUE(Contains(out, "Cat(Red Corner) Wins the fight!\n"));
  EXPECT_EQ(Op2_Hp, 0);
  EXPECT_EQ(Op_Hp, 6);
  EXPECT_EQ(ScriptedRollsLeft(), 0);
}

TEST_F(PitFightTest, TheQuickerSecondFighterStrikesFirst) {
  Fighters(5, 2, 9, 3);
  ScriptCombatRolls({0,           // Blue misses
                     1, 0, 2,     // Red: a critical for 6
                     1, 0, 4});   // Blue: a critical for 10, and Red is down
  NpcCombat();
  const std::string out = TakeOutput();
  EXPECT_TRUE(Contains(out, "Cat(Blue Corner) attacks Cat(Red Corner) but misses\n"));
  EXPECT_TRUE(Contains(out, "Cat(Red Corner) attacks Cat(Blue Corner), getting 6 critical damage\n"));
  EXPECT_TRUE(Contains(out, "Cat(Blue Corner) attacks Cat(Red Corner), getting 10 critical damage\n"));
  EXPECT_TRUE(Contains(out, "Cat(Blue Corner) Wins the fight!\n"));
  EXPECT_LT(Op_Hp, 1);
}

TEST_F(PitFightTest, FightersThatCannotHitAreCalled) {
  Fighters(40, 1, 55, 1);
  NpcCombat();
  EXPECT_EQ(Op_Hp, 0);
  EXPECT_EQ(Op2_Hp, 55);
  EXPECT_TRUE(Contains(TakeOutput(), "Cat(Blue Corner) Wins the fight!"));
  Fighters(40, 1, 40, 1);  // a tie goes to the opponent record
  NpcCombat();
  EXPECT_EQ(Op2_Hp, 0);
  EXPECT_EQ(Op_Hp, 40);
  // A fighter with agility 2 against one with 1 still ends by blows or the cap.
  Fighters(100000, 2, 100000, 1);
  NpcCombat();
  EXPECT_TRUE(Op_Hp < 1 || Op2_Hp < 1);
}

// Fighters who can hit but never wear each other down (at most 12 damage a
// blow against 100000 health) are called after exactly 1000 turns of two blows.
TEST_F(PitFightTest, TheFightIsCalledAfterAThousandTurns) {
  Fighters(100000, 3, 100000, 3);
  NpcCombat();
  const std::string out = TakeOutput();
  size_t blows = 0;
  for (size_t at = out.find(" attacks "); at != std::string::npos; at = out.find(" attacks ", at + 1)) ++blows;
  EXPECT_EQ(blows, 2000u);
  EXPECT_TRUE(Contains(out, "Neither fighter can land a blow, so the pit master calls the fight\n"));
  EXPECT_TRUE(Op_Hp == 0 || Op2_Hp == 0);
  EXPECT_GT(Op_Hp + Op2_Hp, 100000 - 12000);
}

TEST_F(PitFightTest, AFighterDownBeforeTheFightLosesAtOnce) {
  Fighters(0, 5, 30, 5);
  NpcCombat();
  const std::string out = TakeOutput();
  EXPECT_FALSE(Contains(out, "attacks"));
  EXPECT_TRUE(Contains(out, "Cat(Blue Corner) Wins the fight!"));
}

}  // namespace
}  // namespace vh
