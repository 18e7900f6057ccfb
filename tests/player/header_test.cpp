/*
 * Checks the status header that Menu draws and the work it does around the drawing. The tests pin
 * down this order: health is tested first and may end the life, lasting effects change the global
 * character values, the header is drawn, and then a loop spends xp on levels and redraws once. The
 * screens of that loop read their answers from SetInput, so each scripted input must match the
 * number of choices offered. SetDangerLabel, DrawHeader and ApplyBattleLastingEffects are also
 * called directly to test those parts alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "platform/numbers.h"
#include "player/game_reset.h"
#include "player/header.h"
#include "player/lasting_effects.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class HeaderTest : public test::GameTest {
 protected:
  // The scene goes in after the base set-up so that its values are the ones left standing.
  void SetUp() override {
    GameTest::SetUp();
    SetScene();
  }
  // A character at level 1 inside a region, at full health.
  static void SetScene() {
    PlayerName = "Ash";
    player_Level = 1;
    Region = 1;
    RegionName = "Gloomhollow";
    RegionType = "Desert";
    RegionLevel = 2;
    RegionSize = 9;
    RegionExplored = 3;
  }
};

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The label is padded with dashes to the full width: 29 + 15 + 34 = 78. Without a weapon it is
// also the last line of the header.
TEST_F(HeaderTest, LinesWithoutWeapon) {
  Rads = 7;
  Menu();
  EXPECT_EQ(TakeOutput(),
            std::string(78, '-') + "\n"
            "Name               : Ash (LV 1 Wastelander)\n"
            "Money              : $100\n"
            "Health             : 100/100 (7 Rads)\n"
            "XP                 : 0/100\n"
            "Current Territory  : Gloomhollow (Level 2 Desert Region) (3/9 Explored)\n" +
                std::string(29, '-') + "Low-Risk Region" + std::string(34, '-') + "\n");
}

// A subtype is joined to the type by a dash, and a weapon adds its own line and a closing rule.
// After the switch to fixed notation, 12.5 prints as 12.50, where the test above gets a bare 100.
TEST_F(HeaderTest, LinesWithWeaponAndSubtype) {
  RegionSubtype = "Trap";
  RegionLevel = 9;
  pWeaponName = "Rebar Club";
  pWeaponDamage = 12;
  pWeaponDuraLive = 4;
  pWeaponDura = 20;
  player_Money = 12.5f;
  platform::SwitchConsoleToFixed();
  Menu();
  EXPECT_EQ(TakeOutput(),
            std::string(78, '-') + "\n"
            "Name               : Ash (LV 1 Wastelander)\n"
            "Money              : $12.50\n"
            "Health             : 100/100 (0 Rads)\n"
            "XP                 : 0/100\n"
            "Current Territory  : Gloomhollow (Level 9 Trap-Desert Region) (3/9 Explored)\n" +
                std::string(31, '-') + "Death Region" + std::string(35, '-') + "\n"
                "Equipped : Rebar Club | 12 DMG | 4/20 DURA\n" + std::string(78, '-') + "\n");
}

TEST_F(HeaderTest, RegionChosenFormHasNoDollarAndNoWeapon) {
  pWeaponName = "Rebar Club";
  // Menu refreshes rlType itself, but a direct DrawHeader call needs the label prepared first.
  SetDangerLabel();
  DrawHeader(HeaderForm::kRegionChosen);
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("Money              : 100\n"), std::string::npos);
  EXPECT_EQ(out.find("Equipped"), std::string::npos);
}

TEST_F(HeaderTest, DangerLabelsAreFullWidthAndKeptOutsideTheTable) {
  for (int level = 1; level <= 9; ++level) {
    RegionLevel = level;
    SetDangerLabel();
    EXPECT_EQ(rlType.size(), 78u) << "level " << level;
  }
  // The loop above ends on level 9, so the label is set anew to one that can be recognised when it
  // is kept.
  RegionLevel = 4;
  SetDangerLabel();
  const std::string dangerous = rlType;
  EXPECT_NE(dangerous.find("-Dangerous Region-"), std::string::npos);
  // Levels on both sides of 1 to 9 leave rlType as it was, so the header goes on showing the label
  // of the last valid level.
  for (int level : {0, -3, 10, INT_MAX}) {
    RegionLevel = level;
    Menu();
    EXPECT_EQ(rlType, dangerous) << "level " << level;
  }
  TakeOutput();
}

// One Menu call per row; xp stays below reqxp so no level is gained.
TEST_F(HeaderTest, LastingEffects) {
  struct Case {
    const char* name;
    std::function<void()> set;
    int hp, hp_max, xp, rads;
  };
  // Several rows fix the order of the steps. Growth before rot: xp 40 + 10 = 50, then Skullrot
  // takes it to 0; the other way round, 10 would remain. Absorption heals by all 5 rads but
  // removes only 2, and expulsion then takes 1, leaving health 55 and rads 2; with expulsion
  // first, health would be 54.
  const Case cases[] = {
      {"toughening", [] { Toughening = 2; }, 100, 102, 0, 0},
      {"regrowth caps at the maximum", [] { Regrowth = 3; player_Hp = 99; }, 100, 100, 0, 0},
      {"regrowth leaves health above the maximum", [] { Regrowth = 3; player_Hp = 120; }, 120, 100, 0, 0},
      {"toughening before regrowth", [] { Toughening = 1; Regrowth = 5; }, 101, 101, 0, 0},
      {"brain growth", [] { BrainGrowth = 2; xp = 10; }, 100, 100, 20, 0},
      {"bloat brain", [] { BloatBrain = 1; xp = 10; }, 100, 100, 60, 0},
      {"blood boil", [] { BloodBoil = 4; }, 96, 100, 0, 0},
      {"skullrot stops at 0", [] { Skullrot = 1; xp = 30; }, 100, 100, 0, 0},
      {"growth before rot", [] { BrainGrowth = 2; Skullrot = 1; xp = 40; }, 100, 100, 0, 0},
      {"brainrot", [] { Brainrot = 2; xp = 30; }, 100, 100, 10, 0},
      {"skinrot", [] { Skinrot = 2; }, 98, 98, 0, 0},
      {"searing skinrot", [] { SearSkinrot = 2; }, 90, 98, 0, 0},
      {"absorption takes the whole of Rads", [] { RadAbsorp = 2; Rads = 5; player_Hp = 50; }, 55, 100, 0, 3},
      {"absorption then expulsion", [] { RadAbsorp = 2; RadExpul = 1; Rads = 5; player_Hp = 50; }, 55, 100, 0, 2},
      {"absorption of the last rads", [] { RadAbsorp = 10; Rads = 5; player_Hp = 50; }, 55, 100, 0, 0},
      {"absorption caps health", [] { RadAbsorp = 1; Rads = 80; player_Hp = 50; }, 100, 100, 0, 79},
      {"expulsion of the last rads", [] { RadExpul = 3; Rads = 2; }, 100, 100, 0, 0},
      {"stage 2 costs nothing", [] { RadEffect = 2; Rads = 120; }, 100, 100, 0, 120},
      {"stage 3 drains with no rads left", [] { RadEffect = 3; }, 99, 100, 0, 0},
      {"stage 4", [] { RadEffect = 4; Rads = 600; }, 98, 100, 0, 600},
      {"stage 5", [] { RadEffect = 5; Rads = 1500; }, 98, 100, 0, 1500},
      {"toughening saturates", [] { Toughening = INT_MAX; player_Hp_Max = 5; player_Hp = 5; }, 5, INT_MAX, 0, 0},
  };
  for (const Case& c : cases) {
    // The effects are globals and would pile up from row to row without this. The row's own values
    // go in last, so that neither the reset nor the scene can overwrite them.
    ResetToStart();
    SetScene();
    reqxp = 100000;
    c.set();
    Menu();
    EXPECT_EQ(player_Hp, c.hp) << c.name;
    EXPECT_EQ(player_Hp_Max, c.hp_max) << c.name;
    EXPECT_EQ(xp, c.xp) << c.name;
    EXPECT_EQ(Rads, c.rads) << c.name;
    TakeOutput();
  }
}

// Only part of the header's effects run in battle. Health is 100 - 2 - 1 = 97 from BloodBoil and
// Skinrot, without the 2 that RadEffect 4 costs in the header. Brainrot does still take its 10 xp,
// while BrainGrowth adds nothing: 50 becomes 40.
TEST_F(HeaderTest, BattleEffectsLeaveBrainAndRadiationAlone) {
  Toughening = 1;
  BrainGrowth = 3;
  BloodBoil = 2;
  Brainrot = 1;
  Skinrot = 1;
  RadAbsorp = 5;
  RadEffect = 4;
  Rads = 10;
  xp = 50;
  ApplyBattleLastingEffects();
  EXPECT_EQ(player_Hp_Max, 100);
  EXPECT_EQ(player_Hp, 97);
  EXPECT_EQ(xp, 40);
  EXPECT_EQ(Rads, 10);
}

// The count drops before it is printed, so 2 shows as 1, then 0, and the third header has no note
// at all.
TEST_F(HeaderTest, DruggedCountdown) {
  Drugged = 1;
  DruggedCount = 2;
  Menu();
  EXPECT_NE(TakeOutput().find("Health             : 100/100 (0 Rads) (High for 1 turns)\n"), std::string::npos);
  Menu();
  EXPECT_NE(TakeOutput().find("(0 Rads) (High for 0 turns)\n"), std::string::npos);
  Menu();
  EXPECT_EQ(TakeOutput().find("High for"), std::string::npos);
  EXPECT_EQ(Drugged, 0);
}

TEST_F(HeaderTest, NoHealthEndsTheLifeBeforeAnythingIsDrawn) {
  player_Hp = 0;
  Op_Name = "Mutated Rat";
  EXPECT_THROW(Menu(), LifeOver);
  EXPECT_EQ(TakeOutput().find("Name               :"), std::string::npos);
  EXPECT_NE(ReadFile("Graveyard/Ash [Level 1].txt").find("Mutated Rat"), std::string::npos);
}

// Health is tested before the effects run, so 2 - 5 = -3 is stored unclamped and the first Menu
// returns normally.
TEST_F(HeaderTest, HealthLostToEffectsIsCaughtByTheNextHeader) {
  player_Hp = 2;
  BloodBoil = 5;
  Menu();
  EXPECT_EQ(player_Hp, -3);
  EXPECT_THROW(Menu(), LifeOver);
}

// Only the drawing depends on Region here; Toughening still raises the maximum from 100 to 101.
TEST_F(HeaderTest, NoHeaderWhileRegionIsNeitherZeroNorOne) {
  Region = 2;
  Toughening = 1;
  Menu();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(player_Hp_Max, 101);
}

// xp 1000 at level 1: level 2 (reqxp 400, xp 900), level 3 (reqxp 900, xp
// 500), two runs of the screens and one redraw.
TEST_F(HeaderTest, TwoLevelUpsFromOneHeader) {
  xp = 1000;
  reqxp = 100;
  Soundtrack = 3;
  Toughening = 1;
  // Each level: three skill points, then one perk point (Regrowth).
  SetInput("1\n1\n1\n2\n1\n1\n1\n2\n");
  Menu();
  EXPECT_EQ(player_Level, 3);
  EXPECT_EQ(xp, 500);
  EXPECT_EQ(reqxp, 900);
  EXPECT_EQ(player_Str, 11);
  EXPECT_EQ(Regrowth, 2);
  EXPECT_EQ(LevelRank, "Wasteland Nobody");
  // Effects applied once before the loop and once in the redraw.
  EXPECT_EQ(player_Hp_Max, 102);
  const std::string out = TakeOutput();
  // One header before the loop and one after it: gaining two levels does not draw a header for
  // each.
  EXPECT_EQ(Count(out, "Name               :"), 2);
  EXPECT_EQ(Count(out, "[YOU'VE REACHED LEVEL 2]"), 4);
  EXPECT_EQ(Count(out, "[YOU'VE REACHED LEVEL 3]"), 4);
  const size_t redraw = out.rfind("Name               :");
  EXPECT_NE(out.find("(LV 3 Wasteland Nobody)", redraw), std::string::npos);
  EXPECT_NE(out.find("XP                 : 500/900", redraw), std::string::npos);
  // Fatal because the entries are indexed below. The order matters: one level-up sound per level,
  // then the region's looping track once the loop is done.
  ASSERT_EQ(sound_->played.size(), 3u);
  for (int n : {0, 1}) {
    EXPECT_EQ(sound_->played[n].path.find("levelup.wav") != std::string::npos, true);
    EXPECT_EQ(sound_->played[n].mode, platform::PlayMode::kOneShot);
  }
  EXPECT_NE(sound_->played[2].path.find("desert.wav"), std::string::npos);
  EXPECT_EQ(sound_->played[2].mode, platform::PlayMode::kLooping);
}

// The loop tests again after the screens: Here and Now bought at level 5
// gains level 6 before the redraw.
TEST_F(HeaderTest, HereAndNowLevelsUpInTheSameLoop) {
  // Having xp equal to reqxp is enough to gain a level: 1600 - 1600 leaves 0 at level 5, where the
  // next cost is 100 x 25 = 2500. The perk must cover that whole cost for level 6 to follow.
  player_Level = 4;
  xp = 1600;
  reqxp = 1600;
  SetInput("1\n1\n1\n5\n1\n1\n1\n2\n");
  Menu();
  EXPECT_EQ(HereNow, 1);
  EXPECT_EQ(player_Level, 6);
  EXPECT_EQ(xp, 0);
  EXPECT_EQ(reqxp, 3600);
  EXPECT_EQ(Count(TakeOutput(), "Name               :"), 2);
}

TEST_F(HeaderTest, LevelCostSaturatesAtHighLevels) {
  // 46341 is also the first number whose square alone exceeds INT_MAX, so the multiplication needs
  // a wider type or a check before the limit is applied.
  player_Level = 46340;  // 100 x 46341 squared is beyond an int
  xp = INT_MAX;
  // One below the limit, so that INT_MAX - (INT_MAX - 1) leaves xp 1, too little for another level
  // against the capped cost.
  reqxp = INT_MAX - 1;
  // Three skill points, then one perk point per ten levels and one more.
  std::string input = "1\n1\n1\n";
  // Level 46341 gives 1 + 4634 = 4635 perk answers; level 2 in the earlier test gives 1 + 0.
  for (int n = 0; n < 1 + 46341 / 10; ++n) input += "2\n";
  SetInput(input);
  Menu();
  EXPECT_EQ(player_Level, 46341);
  EXPECT_EQ(reqxp, INT_MAX);
  EXPECT_EQ(xp, 1);
  TakeOutput();
}

}  // namespace
}  // namespace vh
