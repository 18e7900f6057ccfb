/*
 * Checks the ready-made opponents that NpcPresets writes into the shared Op_ globals for the
 * number in Preset. Each test sets Preset, scripts the rolls where the figures depend on them,
 * makes the call and reads the globals back. Fields a preset does not write keep their earlier
 * values, so what is set beforehand matters.
 */
#include <gtest/gtest.h>

#include "combat/creatures.h"
#include "combat/state.h"
#include "combat_fixture.h"
#include "core/state.h"

namespace vh {
namespace {

class PresetsTest : public test::CombatTest {};

TEST_F(PresetsTest, FixedRows) {
  struct Case {
    int preset;
    const char* name;
    int hp, str, agi, xp, lv;
  };
  const Case cases[] = {
      {2, "Roving Black-Blood Cultist", 500, 50, 50, 500, 20},
      {11, "Travelling Nomad", 285, 25, 11, 250, 3},  // no level of its own: Op_Lv stays
      {13, "Mutated Mad Scientist", 550, 100, 25, 80, 25},
      {18, "Commoner Child", 70, 1, 3, 20, 1},
      {21, "Desert Devil", 616, 30, 30, 616, 3},
      {24, "Helpless Hermit", 40, 1, 1, 50, 3},
  };
  for (const Case& c : cases) {
    // Reset for each case, or preset 11 would show the level 20 left by preset 2.
    Op_Lv = 3;
    Preset = c.preset;
    NpcPresets();
    EXPECT_EQ(Op_Name, c.name);
    EXPECT_EQ(Op_Hp, c.hp) << c.name;
    EXPECT_EQ(Op_Str, c.str) << c.name;
    EXPECT_EQ(Op_Agi, c.agi) << c.name;
    EXPECT_EQ(Op_xp, c.xp) << c.name;
    EXPECT_EQ(Op_Lv, c.lv) << c.name;
    // The call leaves the request standing; it does not clear it.
    EXPECT_EQ(Preset, c.preset);
  }
}

TEST_F(PresetsTest, TheTraderRollsAgilityFirst) {
  Preset = 1;
  ScriptCombatRolls({6, 100, 11});  // agility 2 + 6, health 160 + 100, strength 3 + 11
  NpcPresets();
  EXPECT_EQ(Op_Name, "Roving Trader");
  EXPECT_EQ(Op_Agi, 8);
  EXPECT_EQ(Op_Hp, 260);
  EXPECT_EQ(Op_Str, 14);
  EXPECT_EQ(Op_xp, (14 + 8) * 3);
  EXPECT_EQ(Op_Lv, 2);
}

// Three different rolls make a swapped order visible: 1000 + 10, 300 + 20, 300 + 30.
TEST_F(PresetsTest, RolledRowsRollHealthStrengthAgility) {
  Preset = 28;
  ScriptCombatRolls({10, 20, 30});
  NpcPresets();
  EXPECT_EQ(Op_Name, " Mutant Bane");
  EXPECT_EQ(Op_Hp, 1010);
  EXPECT_EQ(Op_Str, 320);
  EXPECT_EQ(Op_Agi, 330);
  EXPECT_EQ(Op_xp, (320 + 330) * 3);
  Preset = 3;  // only its health is rolled
  ScriptCombatRolls({99});
  NpcPresets();
  EXPECT_EQ(Op_Hp, 249);
  EXPECT_EQ(Op_Str, 20);
}

TEST_F(PresetsTest, TheGhoulAppendsItsNameAndOthersReplace) {
  Op_Name = "Cat";
  Preset = 43;
  ScriptCombatRolls({0, 0, 0});
  NpcPresets();
  EXPECT_EQ(Op_Name, "CatLil' Green Ghoul");
  EXPECT_EQ(Op_xp, 25 + 2 * 3);
  // The name is left as it was, so an append here would show the ghoul's text in front.
  Preset = 26;
  NpcPresets();
  EXPECT_EQ(Op_Name, " Master Mutant Hunter");
}

TEST_F(PresetsTest, OutOfRangeAndUntouchedFields) {
  Op_Name = "Rat";
  Op_Hp = 7;
  Op_Human = 1;
  Op_Boss = 1;
  Op_Raider = 2;
  // One below the first preset, one past 43 and a negative number must all change nothing.
  for (int preset : {0, 44, -3}) {
    Preset = preset;
    NpcPresets();
    EXPECT_EQ(Op_Name, "Rat");
    EXPECT_EQ(Op_Hp, 7);
  }
  Preset = 38;
  NpcPresets();
  EXPECT_FALSE(Op_Name.empty());
  EXPECT_EQ(Op_Hp, 70);
  EXPECT_EQ(Op_Human, 1);
  EXPECT_EQ(Op_Boss, 1);
  EXPECT_EQ(Op_Raider, 2);
}

}  // namespace
}  // namespace vh
