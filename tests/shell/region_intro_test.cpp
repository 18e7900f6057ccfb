/*
 * Checks the region intro and the numbered save that its menu offers. The intro tests set global
 * region state, queue typed lines, call RegionArt and compare the captured text, so state and
 * input must be in place before the call. The picture tests call RegionPicture and RegionSizeClass
 * directly and need no game state. The save tests look at which file number WriteNumberedSave
 * picks and at the dot-separated text that SaveRecordText builds from the player's globals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/state.h"
#include "core/state.h"
#include "inventory/state.h"
#include "shell/region_choice.h"
#include "shell/region_pictures.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

// Adds nothing to GameTest; the name groups the intro tests in one suite.
class RegionIntroTest : public test::GameTest {};

// Closes the output of each successful intro, so the exact comparisons below end with it.
const std::string kSaveOffer =
    "Would you like to Save before entering the region?\n"
    "1) Save Game\n"
    "2) Continue\n";

// Class boundaries and the sentence of each type, pictures off.
TEST_F(RegionIntroTest, SizeSentencesFollowTheSizeClasses) {
  struct Case {
    int size;
    const char* type;
    const char* sentence;
  };
  // Neighbouring sizes sit on both sides of each boundary: 75 and 74, 50 and 49, 25 and 24, 10 and
  // 9. The sentence must change between them, although the two sides of a pair may use different
  // types.
  const Case cases[] = {
      {75, "Desert", "  The desert expands farther than you can see "},
      {74, "Desert", "  The desert is fairly expansive and the heat is searing"},
      {50, "Mountains", "  It reaches the clouds and looks like quite a climb"},
      {49, "Mountains", "  It's quite a sight, but looks reasonably climbable"},
      {25, "City-Ruins", "  The city ruins are large"},
      {24, "City-Ruins", "  The city ruins are fairly small"},
      {10, "Craters", "  The crater is fairly small"},
      {9, "Desert", "  It's a small patch of wasteland"},
      {99, "Craters", "  The crater is colossal"},
      {1, "Mountains", "  It's underwhelming and small"},
  };
  // Without the picture the output starts with the clear and the walk line, so the whole text can
  // be compared.
  AsciiGone = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " " + c.type);
    RegionSize = c.size;
    RegionType = c.type;
    RegionName = "Greywold";
    // 2 is Continue, which ends the menu without writing a save.
    SetInput("2\n");
    RegionArt();
    EXPECT_EQ(TakeOutput(), "\f\n  You walk towards Greywold\n" + std::string(c.sentence) + "\n\n" + kSaveOffer);
    // The menu's answer is left in Randomiser.
    EXPECT_EQ(Randomiser, 2);
  }
}

TEST_F(RegionIntroTest, SubtypeSentencesAndTheirAbsence) {
  struct Case {
    const char* subtype;
    const char* sentence;  // nullptr: none
  };
  const Case cases[] = {
      {"Trap", "  The region is littered with deadly traps laid by unknown persons"},
      {"Nomans", "  The region is completely devoid of human life "},
      {"Warzone", "  The region is a warzone in an unending battle for the land "},
      {"Hellzone", nullptr},
      {"", nullptr},
  };
  AsciiGone = 1;
  RegionType = "Desert";
  // Size 30 lies in the third class (25 to 49), which gives the "sizeable and hot" line expected
  // for each subtype.
  RegionSize = 30;
  RegionName = "Redmesa";
  for (const Case& c : cases) {
    RegionSubtype = c.subtype;
    SetInput("2\n");
    RegionArt();
    // A subtype without a sentence must leave no empty line of its own: "Hellzone" goes from the
    // desert sentence straight to the one blank line before the offer.
    const std::string middle = c.sentence ? std::string(c.sentence) + "\n" : "";
    EXPECT_EQ(TakeOutput(), "\f\n  You walk towards Redmesa\n  The desert is sizeable and hot\n" + middle + "\n" + kSaveOffer);
  }
}

TEST_F(RegionIntroTest, PicturesComeFirstAndCratersHaveOneForEverySize) {
  RegionType = "Craters";
  RegionName = "Bonepit Crater";
  std::string first;
  // 90 falls in the first size class and 5 in the last, so equal pictures here mean that the size
  // does not matter at either end.
  for (int size : {90, 5}) {
    RegionSize = size;
    SetInput("2\n");
    RegionArt();
    std::string out = TakeOutput();
    const size_t walk = out.find("  You walk towards Bonepit Crater\n");
    ASSERT_NE(walk, std::string::npos);
    // Whatever precedes the walk line counts as picture, including the form feed and its line
    // break.
    std::string picture = out.substr(0, walk);
    EXPECT_EQ(std::count(picture.begin(), picture.end(), '\n'), 1 + 10);  // the clear, then 10 rows
    if (first.empty()) {
      first = picture;
    } else {
      EXPECT_EQ(picture, first);
    }
  }
}

TEST_F(RegionIntroTest, OtherTypesPrintOnlyTheOffer) {
  RegionType = "Swamp";
  RegionSubtype = "Titan";
  SetInput("2\n");
  RegionArt();
  // An unknown type gets no clear, picture, walk line or size sentence, even with pictures on. The
  // subtype sentence does not depend on the type and is still printed.
  EXPECT_EQ(TakeOutput(), "  The region is known to be infested with titans \n\n" + kSaveOffer);
}

TEST_F(RegionIntroTest, WrongAnswersAreAskedAgain) {
  AsciiGone = 1;
  RegionType = "Desert";
  // Below the range, above it and not a number: three refusals, then 1 saves.
  SetInput("0\n3\nsave\n1\n");
  RegionArt();
  const std::string out = TakeOutput();
  const std::string error = "[ERROR: PLEASE ENTER BETWEEN 1 AND 2]\n";
  // The errors follow one another directly, so the offer is not printed again after a wrong
  // answer.
  EXPECT_NE(out.find(kSaveOffer + error + error + error), std::string::npos);
  EXPECT_EQ(Randomiser, 1);
  EXPECT_TRUE(std::filesystem::exists("Gamesaves/Save1.txt"));
}

TEST(RegionPictures, RowsAndWidthsPerTypeAndClass) {
  struct Case {
    const char* type;
    // Indexed by size class minus one, since the classes run from 1 to 5.
    int rows[5];
    // Longest row over the five classes together, not per class.
    size_t widest;
  };
  const Case cases[] = {
      {"Desert", {10, 10, 10, 10, 10}, 49},
      {"Mountains", {11, 10, 11, 10, 8}, 66},
      {"City-Ruins", {10, 10, 10, 10, 10}, 49},
      {"Craters", {10, 10, 10, 10, 10}, 45},
  };
  for (const Case& c : cases) {
    size_t widest = 0;
    for (int size_class = 1; size_class <= 5; ++size_class) {
      auto rows = RegionPicture(c.type, size_class);
      EXPECT_EQ(static_cast<int>(rows.size()), c.rows[size_class - 1]) << c.type << " " << size_class;
      for (const char* row : rows) {
        const std::string text = row;
        widest = std::max(widest, text.size());
        // The length stands for the printed width, which a tab or line break inside a row would
        // upset.
        EXPECT_EQ(text.find_first_of("\t\n\r"), std::string::npos);
        // Blank rows are allowed, and back() on an empty string is undefined.
        if (!text.empty()) {
          EXPECT_NE(text.back(), ' ') << c.type << " " << size_class;
        }
      }
    }
    EXPECT_EQ(widest, c.widest) << c.type;
  }
  // A class below 1 or an unknown type gives no rows rather than a fallback picture.
  EXPECT_TRUE(RegionPicture("Craters", 0).empty());
  EXPECT_TRUE(RegionPicture("Swamp", 1).empty());
  // Class boundaries.
  for (auto [size, size_class] : {std::pair{75, 1}, {74, 2}, {50, 2}, {49, 3}, {25, 3}, {24, 4}, {10, 4}, {9, 5},
                                  {0, 5}, {-3, 5}}) {
    // Zero and negative sizes belong to the smallest class as well.
    EXPECT_EQ(RegionSizeClass(size), size_class) << size;
  }
}

class SaveRecordTest : public test::GameTest {};

// The numbers taken: the first free one, a present record never touched.
TEST_F(SaveRecordTest, SavesTakeTheFirstFreeNumber) {
  struct Case {
    std::vector<int> present;
    int written;
  };
  // With 1 and 3 present the gap at 2 is filled; the number does not continue from the highest
  // record.
  const Case cases[] = {{{}, 1}, {{1, 2}, 3}, {{2}, 1}, {{1, 3}, 2}};
  for (const Case& c : cases) {
    // Clears the record written by the case before, which would otherwise take a number in this
    // one.
    std::filesystem::remove_all("Gamesaves");
    for (int n : c.present) WriteFile("Gamesaves/Save" + std::to_string(n) + ".txt", "kept " + std::to_string(n));
    PlayerName = "Ann";
    const std::string path = WriteNumberedSave();
    EXPECT_EQ(path, "Gamesaves/Save" + std::to_string(c.written) + ".txt");
    // rfind with position 0 is a prefix test: the record opens with the name and its dot.
    EXPECT_EQ(ReadFile(path).rfind("Ann.", 0), 0u);
    for (int n : c.present) EXPECT_EQ(ReadFile("Gamesaves/Save" + std::to_string(n) + ".txt"), "kept " + std::to_string(n));
  }
}

// Whatever stands at a number takes it; nothing there is touched.
TEST_F(SaveRecordTest, FoldersAndBrokenLinksTakeTheirNumbers) {
  std::filesystem::create_directories("Gamesaves/Save2.txt");
  // exists() follows links and reports this one as missing, so such a check alone would take
  // number 1 as free. Writing through the link would create nowhere.txt beside it, which the last
  // check rules out.
  std::filesystem::create_symlink("nowhere.txt", "Gamesaves/Save1.txt");
  EXPECT_EQ(WriteNumberedSave(), "Gamesaves/Save3.txt");
  EXPECT_FALSE(std::filesystem::exists("Gamesaves/nowhere.txt"));
}

// The folder was made only by a settlement's hotel; a first save made it.
TEST_F(SaveRecordTest, TheFolderIsMadeWhenMissing) {
  // Guards the test's premise: with the folder already there, the save would prove nothing.
  ASSERT_FALSE(std::filesystem::exists("Gamesaves"));
  RegionType = "Desert";
  AsciiGone = 1;
  SetInput("1\n");
  RegionArt();
  EXPECT_TRUE(std::filesystem::exists("Gamesaves/Save1.txt"));
  // Nothing is said about it.
  EXPECT_EQ(TakeOutput().find("Save1"), std::string::npos);
}

TEST_F(SaveRecordTest, GoldenRecord) {
  PlayerName = "Ann";
  player_Level = 3;
  player_Hp = 87;
  player_Hp_Max = 120;
  player_Str = 9;
  Rads = 12;
  xp = 250;
  reqxp = 900;
  LevelRank = "Scavenger";
  pWeaponDamage = 14;
  pWeaponDura = 40;
  pWeaponName = "Rebar Club";
  pWeaponValue = 22;
  // 1234.5 is exact in a float, so no rounding digits appear. Its decimal point looks like a
  // separator: split at dots, the money takes fields 16 and 17, which is why the perks below are
  // numbered from 18.
  player_Money = 1234.5f;
  AmmoMagnet = 1;
  DummyMining = 1;
  Looter = 2;
  Atom = 4;
  MutantTail = 2;
  Mutations = 6;
  HeavyLift = 3;
  Explorer = 1;
  Durabong = 5;
  CritChance = 45;
  AreaCount = 17;
  KillCount = 8;
  P_Rep_Max = 20;
  Region = 0;
  RegionVisit = "Ann travelled through Dustwell into the small stretched waste of Greywold";
  SpecialAttack = 2;
  pMoveName = "Skull Crack";
  CoalQuant = 7;
  IronQuant = 3;
  Lockpicks = 2;
  Scrap = 11;
  // The last field keeps its line break between two kills, unlike the player's name, whose line
  // break is removed.
  SpecialKills = "Ann Killed Gutter the Vile in Dustwell\nAnn Killed Maw in Greywold";
  const std::string expected =
      "Ann.3.87.120.9.3.5.5.12.250.900.Scavenger.14.40.Rebar Club.22.1234.5."
      // perks 18 to 46 (mining book at 27)
      "1.0.0.0.0.0.0.0.0.1.0.0.0.0.0.0.0.0.0.0.0.2.0.0.0.0.0.0.4."
      // MORRIK, mutations 48 to 67 (Heavy Lift at 64)
      "0.2.6.0.0.0.0.0.0.0.0.0.0.0.0.0.0.3.0.0.0."
      // 68 to 91
      "0.1.0.5.0.0.0.0.0.0.45.0.17.0.8.0.0.0.0.0.20.0.0."
      "Ann travelled through Dustwell into the small stretched waste of Greywold."
      // moves, merchant, ores (coal twice), carried counts
      "2.0.0.0.0.Skull Crack.0.7.7.3.0.0.0.2.0.0.11."
      "Ann Killed Gutter the Vile in Dustwell\nAnn Killed Maw in Greywold";
  EXPECT_EQ(SaveRecordText(), expected);
}

TEST_F(SaveRecordTest, FieldCountAndTheCleanedTexts) {
  // A dot inside a name would shift the fields after it, so dots are dropped from the texts, and
  // the line break from the name.
  PlayerName = "Dr. Ann\n";
  pWeaponName = "Pipe.v2";
  CoalQuant = 4;
  std::string record = SaveRecordText();
  std::vector<std::string> fields;
  size_t start = 0;
  // Cuts at each dot; the piece after the last one is added below, even when it is empty.
  for (size_t dot; (dot = record.find('.', start)) != std::string::npos; start = dot + 1) {
    fields.push_back(record.substr(start, dot - start));
  }
  fields.push_back(record.substr(start));
  // Starting money prints without a decimal point, so it fills one field and the coal pair sits at
  // 98 and 99. The golden record above, with 1234.5, would split into 110 fields and have its coal
  // at 99 and 100.
  ASSERT_EQ(fields.size(), 109u);
  EXPECT_EQ(fields[0], "Dr Ann");
  EXPECT_EQ(fields[14], "Pipev2");
  EXPECT_EQ(fields[98], "4");
  EXPECT_EQ(fields[99], "4");
  // No boss killed: the record ends with the last ".".
  EXPECT_EQ(fields[108], "");
  EXPECT_EQ(record.back(), '.');
  EXPECT_EQ(record.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace vh
