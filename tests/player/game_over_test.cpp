/*
 * Checks what the end of a life leaves behind: the grave file, the closing screen, and which
 * character values start over or stay. The tests set the game's global state by hand, call
 * GameOver or ResetGame, then compare whole texts or single values. GameOver leaves by throwing
 * LifeOver, so the record and the screen must be complete before the throw for these comparisons
 * to hold. Output is captured by the fixture, and graves are read back from a Graveyard directory
 * under its dir_.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "combat/state.h"
#include "core/banner.h"
#include "core/control.h"
#include "core/state.h"
#include "platform/numbers.h"
#include "player/game_over.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class GameOverTest : public test::GameTest {};

// The slash in the name shows its two uses: the file name drops it (Ashley), since a slash would
// split the path, while the text keeps Ash/ley throughout. RegionVisit stops at "into" because the
// record adds a space and the closing words straight after it.
TEST_F(GameOverTest, GraveRecordLayout) {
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
  // Fixed notation on the console must not reach the grave file: 1000000.0f is still expected
  // there as 1e+06, the default stream form with six significant digits.
  platform::SwitchConsoleToFixed();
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

TEST_F(GameOverTest, ScreenAndPlainRecordAppendedToTheSameGrave) {
  PlayerName = "Ash";
  Op_Name = "Rat";
  RegionName = "Dunes";
  // Only the name is set again for the second life. Op_Name and RegionName are set once, yet the
  // second record must equal the first, so both have to survive GameOver.
  for (int life = 0; life < 2; ++life) {
    PlayerName = "Ash";
    EXPECT_THROW(GameOver(), LifeOver);
  }
  std::string banner;
  for (const std::string& row : GameOverBanner()) banner += row + "\n";
  EXPECT_EQ(TakeOutput(), "\f\n" + banner + std::string(78, '-') + "\n\n" +
                              "           Thank you for playing!\n"
                              "Press any key to continue . . . \n"
                              "\f\n"
                              "\f\n" + banner + std::string(78, '-') + "\n\n" +
                              "           Thank you for playing!\n"
                              "Press any key to continue . . . \n"
                              "\f\n");
  // No journey text and no notable kills: 24 lines a record, the second
  // after the first, the weapon lines empty and 0.
  const std::string record =
      "Ash the Wastelander travelled through 0 places in the wasteland, he died at level 0 and the last thing he "
      "saw was a Rat in the region known as Dunes\n"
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
      "Money                - 100\n"
      "Kills                - 0\n"
      "Regions Cleared      - 0\n"
      "Dungeons Cleared     - 0\n"
      "Settlements Visited  - 0\n"
      "----------------------------CURRENT WEAPON-----------------------------------\n"
      "Weapon Name          - \n"
      "Weapon Damage        - 0\n"
      "Weapon Durability    - 0\n"
      "Weapon Value         - 0\n"
      "------------------------------------------------------------------------------\n"
      "                       Rest In Peace Ash\n"
      "(built in version 0.8.6.6)\n";
  // Checks the expected text itself, so a line lost while editing the literal is told apart from a
  // change in the record.
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 24);
  EXPECT_EQ(ReadFile("Graveyard/Ash [Level 0].txt"), record + record);

  // With AsciiGone set, the banner and the rule of 78 dashes both go, along with the blank line
  // after the rule. The exact comparison also relies on the earlier TakeOutput having emptied the
  // capture.
  AsciiGone = 1;
  EXPECT_THROW(GameOver(), LifeOver);
  EXPECT_EQ(TakeOutput(), "\f\n           Thank you for playing!\nPress any key to continue . . . \n\f\n");
}

// The name is 120 x 2 + 2 = 242 bytes, and at most 200 may stay in the file name. The kept part
// therefore ends among the two-byte letters and never reaches the trailing "|?", which is why it
// can be compared as a plain prefix of the name.
TEST_F(GameOverTest, LongNamesAreCutInTheFileNameOnly) {
  std::string name;
  for (int n = 0; n < 120; ++n) name += "\xc3\xa9";  // 240 bytes of two-byte letters
  name += "|?";
  PlayerName = name;
  player_Level = 7;
  EXPECT_THROW(GameOver(), LifeOver);
  const std::vector<std::string> graves = [&] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "Graveyard")) {
      found.push_back(entry.path().filename().string());
    }
    return found;
  }();
  // Fatal on purpose, because graves[0] is read next. The single entry also makes the unspecified
  // order of directory_iterator irrelevant.
  ASSERT_EQ(graves.size(), 1u);
  const std::string& file = graves[0];
  const std::string suffix = " [Level 7].txt";
  // Keeps the unsigned subtraction below from wrapping when the file name is shorter than the
  // suffix.
  ASSERT_GT(file.size(), suffix.size());
  EXPECT_EQ(file.substr(file.size() - suffix.size()), suffix);
  const std::string safe = file.substr(0, file.size() - suffix.size());
  EXPECT_LE(safe.size(), 200u);
  EXPECT_EQ(safe.size() % 2, 0u);  // cut between letters
  EXPECT_EQ(name.compare(0, safe.size(), safe), 0);
  // The record has no such limit: the full 242 bytes, "|?" included, must stand in its last words.
  EXPECT_NE(ReadFile("Graveyard/" + file).find("Rest In Peace " + name + "\n"), std::string::npos);
}

// The values expected to start over are first moved away from their start, for example player_Str
// from 5 to 40, so a reset that skipped them would show. LevelRank is the exception and is only
// checked for its start value.
TEST_F(GameOverTest, ResetKeepsWhatCarriesOver) {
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
  EXPECT_EQ(SkillPoints, 3);
  EXPECT_EQ(PerkPoints, 2);
  EXPECT_EQ(TownCount, 5);
  EXPECT_EQ(AllColor, 9);
  // The last opponent and region stay, which lets a later record name them without their being set
  // again.
  EXPECT_EQ(Op_Name, "Rat");
  EXPECT_EQ(RegionName, "Dunes");
}

}  // namespace
}  // namespace vh
