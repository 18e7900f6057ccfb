#include <gtest/gtest.h>

#include "combat/moves.h"
#include "combat/state.h"
#include "combat_fixture.h"
#include "core/state.h"

namespace vh {
namespace {

class MovesTest : public test::CombatTest {};

TEST_F(MovesTest, CrouchingCobraLearntAndUsed) {
  // Two words (Crouching, Cobra), one extra component, kinds 2 and 8 (7 + 1).
  ScriptCombatRolls({1, 2, 29, 1, 2, 7});
  SpecialAttack = 0;
  SpecialMoveGen();
  EXPECT_EQ(MoveName, "Crouching Cobra");
  EXPECT_EQ(MoveDesc1 + MoveDesc2 + MoveDesc3, "Does 30 DMG and does full normal melee damage");
  EXPECT_EQ(Move1, 2);
  EXPECT_EQ(Move2, 8);
  EXPECT_EQ(Move3, 0);
  pMoveName = MoveName;
  pMove1 = Move1;
  pMove2 = Move2;
  pMove3 = Move3;
  player_Str = 12;
  SpecialAttack = 1;
  SpecialMoveGen();
  EXPECT_EQ(pMoveDam, 42);
  EXPECT_EQ(SpecialAttack, 0);
  EXPECT_EQ(MoveName, "Crouching Cobra");
}

TEST_F(MovesTest, ANewMoveForgetsTheLastOne) {
  ScriptCombatRolls({0, 27, 1, 2, 7});
  SpecialMoveGen();
  ScriptCombatRolls({1, 27, 27, 0, 0});  // "Jab Jab", no extra component, kind 0
  SpecialMoveGen();
  EXPECT_EQ(MoveName, "Jab Jab");
  EXPECT_EQ(MoveDesc1 + MoveDesc2 + MoveDesc3, "Does 10 DMG");
  EXPECT_EQ(Move2, 0);
  EXPECT_EQ(MoveDam2, 0);
  ScriptCombatRolls({0, 0, 1, 13, 13});  // one extra component rolled 14: nothing
  SpecialMoveGen();
  EXPECT_EQ(MoveDesc1 + MoveDesc2 + MoveDesc3, "Does twice opponents DMG");
}

TEST_F(MovesTest, RecomputedComponentsReadTodaysFigures) {
  struct Case {
    int k1, k2, k3;
    int hp_before;
    int total;
    int hp_after;
  };
  Op_Str = 21;
  xp = 1;
  pWeaponDamage = 0;
  const Case cases[] = {
      {13, 5, 0, 100, 92, 100},   // twice opponents + 50
      {5, 6, 0, 100, 20, 100},    // half opponents (10) + half opponents (10)
      {10, 0, 0, 100, 0, 100},    // a weapon move without a weapon
      {14, 0, 0, 100, 1, 100},    // half of xp below 2 is 1
      {11, 12, 0, 30, 50, 10},    // own health twice: 30, then 20; costs 20
      {11, 13, 0, 30, 40, 20},    // own health, then half of the lowered health
      {11, 0, 0, 5, 5, -5},
  };
  for (const Case& c : cases) {
    pMove1 = c.k1;
    pMove2 = c.k2;
    pMove3 = c.k3;
    player_Hp = c.hp_before;
    SpecialAttack = 1;
    SpecialMoveGen();
    EXPECT_EQ(pMoveDam, c.total) << c.k1 << " " << c.k2;
    EXPECT_EQ(player_Hp, c.hp_after) << c.k1 << " " << c.k2;
  }
}

TEST_F(MovesTest, TrainerMoveRecomputesWithoutCost) {
  tMove1 = 11;
  tMove2 = 1;
  tMove3 = 12;
  player_Hp = 50;
  pMoveDam = 7;
  SpecialAttack = 2;
  SpecialMoveGen();
  EXPECT_EQ(MoveDam1 + MoveDam2 + MoveDam3, 110);
  EXPECT_EQ(MoveDesc1 + MoveDesc2 + MoveDesc3,
            "does your own health as damage but costs 10 hp and does 10 damage"
            "does your own health as damage but costs 10 hp");
  EXPECT_EQ(player_Hp, 50);
  EXPECT_EQ(pMoveDam, 7);
}

}  // namespace
}  // namespace vh
