/*
 * Checks the two ends of a character's life: the record GameOver writes to the graveyard, and the
 * state ResetGame leaves for the next character. The first test compares the file as a whole, so
 * any change to wording, spacing or number format shows. The second gives globals unusual values
 * and then looks at which return to the start and which survive.
 */
#include <gtest/gtest.h>

#include "combat/state.h"
#include "platform/numbers.h"
#include "shell/control.h"
#include "shell/game_over.h"
#include "shell/state.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class GameOverTest : public test::GameTest {};

TEST_F(GameOverTest, GraveRecordLayout) {
  // The slash may stay in the text of the record but not in its file name, where it would act as a
  // folder: the file is called "Ashley [Level 4].txt".
  PlayerName = "Ash/ley";
  LevelRank = "Drifter";
  AreaCount = 12;
  player_Level = 4;
  Op_Name = "Mutated Rat";
  RegionName = "Gloomhollow";
  RegionVisit = "Ash/ley travelled through Gloomhollow into";
  player_Money = 1000000.0f;
  SpecialKills = "Ash/ley Killed Gutter the Vile in Gloomhollow";
  pWeaponName = "Pipe";
  pWeaponDamage = 7;
  pWeaponDuraLive = 3;
  pWeaponValue = 9;
  // Fixed notation on the console must not reach the file. A million still has to appear there as
  // 1e+06, the default stream format with its six significant digits.
  platform::SwitchConsoleToFixed();
  // GameOver does not return but leaves by an exception, so the record must be complete before the
  // throw.
  EXPECT_THROW(GameOver(), LifeOver);
  const std::string expected =
      "Ash/ley the Drifter travelled through 12 places in the wasteland, he died at level 4 and the last thing he "
      "saw was a Mutated Rat in the region known as Gloomhollow\n"
      "\n"
      "Ash/ley travelled through Gloomhollow into Where his journey ended.\n"
      "\n"
      "-------------------------------SKILLS----------------------------------------\n"
      "Health               - 100\n"
      "Strength             - 5\n"
      "Agility              - 3\n"
      "Intelligence         - 5\n"
      "Lockpick             - 5\n"
      "-----------------------------OTHER STATS-------------------------------------\n"
      "Times Mutated        - 0\n"
      "Mutation Level       - 0\n"
      "Money                - 1e+06\n"
      "Kills                - 0\n"
      "Regions Cleared      - 0\n"
      "Dungeons Cleared     - 0\n"
      "Settlements Visited  - 0\n"
      "----------------------------CURRENT WEAPON-----------------------------------\n"
      "Weapon Name          - Pipe\n"
      "Weapon Damage        - 7\n"
      "Weapon Durability    - 3\n"
      "Weapon Value         - 9\n"
      "----------------------------NOTABLE KILLS------------------------------------\n"
      "Ash/ley Killed Gutter the Vile in Gloomhollow\n"
      "------------------------------------------------------------------------------\n"
      "                       Rest In Peace Ash/ley\n"
      "(built in version 0.8.6.6)\n";
  EXPECT_EQ(ReadFile("Graveyard/Ashley [Level 4].txt"), expected);
}

TEST_F(GameOverTest, ResetKeepsWhatCarriesOver) {
  // The values differ from the starting ones, so a field that is wrongly cleared or wrongly kept
  // cannot pass by chance.
  SkillPoints = 3;
  PerkPoints = 2;
  TownCount = 5;
  AllColor = 9;
  player_Hp = 0;
  player_Str = 40;
  Looter = 2;
  Claws = 1;
  pWeaponName = "Axe";
  Op_Name = "Rat";
  RegionName = "Dunes";
  ResetGame();
  EXPECT_EQ(player_Hp, 100);
  EXPECT_EQ(player_Str, 5);
  EXPECT_EQ(Looter, 0);
  EXPECT_EQ(Claws, 0);
  EXPECT_EQ(pWeaponName, "");
  EXPECT_EQ(LevelRank, "Wastelander");
  // From here on the values survive the reset: unspent points, the visit count and the colour
  // setting, and also the last opponent and region.
  EXPECT_EQ(SkillPoints, 3);
  EXPECT_EQ(PerkPoints, 2);
  EXPECT_EQ(TownCount, 5);
  EXPECT_EQ(AllColor, 9);
  EXPECT_EQ(Op_Name, "Rat");
  EXPECT_EQ(RegionName, "Dunes");
}

}  // namespace
}  // namespace vh
