#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>
#include <string>

#include "core/content_files.h"
#include "core/state.h"
#include "items/generators.h"
#include "items/state.h"
#include "names/state.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/game_fixture.h"
#include "world/roll_script.h"

namespace vh {
namespace {

class GeneratorTest : public test::GameTest {};

// The food tests' own content: one company, the foods and prefixes below.
class FoodTest : public GeneratorTest {
 protected:
  void Content(const std::string& companies, const std::string& foods, const std::string& prefixes) {
    WriteFile("Items/FoodCo.txt", companies);
    WriteFile("Items/Food.txt", foods);
    WriteFile("Items/FoodType.txt", prefixes);
  }
};

TEST_F(FoodTest, CompanyFoodAndPrefixCombine) {
  Content("Acme .1.0.0.0.0.0.5.2.3", "Apple.1.10.25\nSteak.4.20.90", "Bloody .4.9.9\nRipe .0.2.3");
  bool plain = false, prefixed = false;
  for (unsigned seed = 1; seed < 60; ++seed) {
    Seed(seed);
    FoodGenerator();
    ASSERT_EQ(FoodRad, 2);
    if (FoodName == "Acme Apple") {
      plain = true;
      EXPECT_EQ(FoodVal, 15);
      EXPECT_EQ(FoodHp, 6);  // 25 / 10 = 2, times 3
    } else {
      // The meat prefix never lands on a fruit.
      ASSERT_EQ(FoodName, "Ripe Acme Apple");
      prefixed = true;
      EXPECT_EQ(FoodVal, 30);
      EXPECT_EQ(FoodHp, 18);
    }
  }
  EXPECT_TRUE(plain);
  EXPECT_TRUE(prefixed);
}

TEST_F(FoodTest, ZeroHealthAndZeroFactorsHaveTheirFloors) {
  Content("Acme .1.0.0.0.0.0.5.2.3", "Apple.1.10.9", "Spoilt .0.0.0");
  for (unsigned seed = 1; seed < 30; ++seed) {
    Seed(seed);
    FoodGenerator();
    if (FoodName == "Acme Apple") {
      EXPECT_EQ(FoodHp, 1);  // 9 / 10 = 0
      EXPECT_EQ(FoodVal, 15);
    } else {
      EXPECT_EQ(FoodName, "Spoilt Acme Apple");
      EXPECT_EQ(FoodVal, 1);
      EXPECT_EQ(FoodHp, 2);
    }
  }
}

TEST_F(FoodTest, NamelessCompanySellsEverything) {
  Content(".0.0.0.0.0.0.1.0.2", "Jerky.4.3.30", "Old .4.1.1");
  Seed(3);
  FoodGenerator();
  EXPECT_TRUE(FoodName == "Jerky" || FoodName == "Old Jerky") << FoodName;
}

// Content that breaks the rules ends the draw all the same: the last food
// drawn stands, the prefix is passed over.
TEST_F(FoodTest, UnfittingContentStillEnds) {
  Content("Acme .1.0.0.0.0.0.5.2.3", "Steak.4.20.90", "Bloody .4.9.9");
  for (unsigned seed = 1; seed < 4; ++seed) {
    Seed(seed);
    FoodGenerator();
    EXPECT_NE(FoodName.find("Acme Steak"), std::string::npos);
    EXPECT_EQ(FoodLoop, 0);
  }
}

TEST_F(FoodTest, MissingFilesGiveTheirMessages) {
  std::filesystem::remove(dir_ / "Items/Food.txt");
  std::filesystem::remove(dir_ / "Items/FoodCo.txt");
  FoodGenerator();
  std::string out = TakeOutput();
  EXPECT_NE(out.find("ERROR LOADING FOOD COMPANY"), std::string::npos);
  EXPECT_NE(out.find("ERROR LOADING FOOD\n"), std::string::npos);
  EXPECT_GE(FoodHp, 1);
}

// Each of the 16 copy conditions on a title of value 15.
TEST_F(GeneratorTest, BookConditionsSetNameValueAndCode) {
  WriteFile("Items/Books/Books.txt", "War.15");
  struct Row {
    const char* name;
    int value, low, high;
  };
  const Row rows[] = {
      {"Damaged Copy of 'War'", 4, 1, 5},    {"Burned Copy of 'War'", 3, 1, 8},
      {"Torn Copy of 'War'", 7, 1, 8},       {"Soggy Copy of 'War'", 6, 1, 8},
      {"Ripped up Copy of 'War'", 4, 1, 8},  {"'War'", 15, 0, 0},
      {"Good Copy of 'War'", 16, 0, 0},      {"Fine Copy of 'War'", 19, 0, 0},
      {"Pristine Copy of 'War'", 22, 0, 0},  {"First Edition of 'War'", 45, 9, 9},
      {"Special Edition of 'War'", 75, 10, 10}, {"'War'", 12, 11, 11},
      {"Autographed Copy of 'War'", 90, 12, 12}, {"Brittle Copy of 'War'", 1, 13, 13},
      {"Destroyed Copy of 'War'", 0, 14, 14}, {"Brittle and Damaged Copy of 'War'", 0, 15, 15},
  };
  std::set<int> seen;
  for (unsigned seed = 1; seed < 400 && seen.size() < 16; ++seed) {
    Seed(seed);
    BookGenerator();
    ASSERT_EQ(RawBookName, "War");
    bool matched = false;
    for (int r = 0; r < 16; ++r) {
      const Row& row = rows[r];
      if (BookName != row.name || BookEffect < row.low || BookEffect > row.high) continue;
      matched = true;
      seen.insert(r);
      EXPECT_EQ(BookVal, row.value) << row.name << " code " << BookEffect;
      EXPECT_EQ(BookOwner.empty(), BookEffect != 11);
    }
    ASSERT_TRUE(matched) << BookName << " " << BookEffect;
  }
  EXPECT_EQ(seen.size(), 16u);
}

// The owned copy's roll names its owner; an owner whose first name cannot be
// drawn (its list is missing) owns nothing: that roll gives the plain copy.
TEST_F(GeneratorTest, AnOwnedCopyWithoutItsOwnersNameIsThePlainCopy) {
  WriteFile("Items/Books/Books.txt", "War.15");
  WriteFile("Settings/Names/LastnamesA.txt", "Ash");
  WriteFile("Settings/Names/Female Names.txt", "Maren");
  NpcGender = 1;
  // first name, surname letter A, surname, title, the owned copy's row
  test::ScriptRolls({{1, 0}, {26, 0}, {1, 0}, {1, 0}, {16, 11}});
  BookGenerator();
  EXPECT_EQ(BookName, "'War'");
  EXPECT_EQ(BookVal, 12);
  EXPECT_EQ(BookEffect, 11);
  EXPECT_EQ(BookOwner, "Maren");

  std::filesystem::remove(dir_ / "Settings/Names/Female Names.txt");
  ForgetContentFiles();
  test::ScriptRolls({{26, 0}, {1, 0}, {1, 0}, {16, 11}});
  BookGenerator();
  EXPECT_EQ(BookName, "'War'");
  EXPECT_EQ(BookVal, 15);
  EXPECT_EQ(BookEffect, 0);
  EXPECT_EQ(BookOwner, "");
  EXPECT_TRUE(test::Shows(TakeOutput(), "ERROR LOADING FEMALE NAMES\n"));
}

// The misc tests' own content: one item, and the conditions given.
class MiscTest : public GeneratorTest {
 protected:
  void Content(const std::string& items, const std::string& conditions) {
    WriteFile("Items/Misc.txt", items);
    WriteFile("Items/MiscConditions.txt", conditions);
  }
  // A seed whose condition count (the roll after the item's draw) is `count`.
  unsigned SeedForCount(int count, unsigned from = 1) {
    for (unsigned seed = from;; ++seed) {
      platform::Srand(seed);
      platform::Rand();
      if (platform::Rand() % 3 == count) {
        Seed(seed);
        return seed;
      }
    }
  }
};

TEST_F(MiscTest, OneConditionScalesTheValueAndAddsItsClause) {
  struct Case {
    int value, good_bad, magnitude, expected;
  };
  for (auto [value, good_bad, magnitude, expected] :
       {Case{100, 1, 50, 50}, Case{100, 0, 50, 200}, Case{7, 1, 30, 2},
        // The ratio is a double just under the decimal, so a whole decimal
        // result comes out one lower, as with every decimal factor.
        Case{10, 1, 70, 6}, Case{10, 1, 30, 2}, Case{10, 0, 10, 99}}) {
    Content("Wrench." + std::to_string(value) + ".1.5.2.1.A wrench",
            "Rusty .1." + std::to_string(good_bad) + "." + std::to_string(magnitude) + ". is rusty");
    SeedForCount(1);
    MiscGenerator();
    EXPECT_EQ(MiscName, "Rusty Wrench");
    EXPECT_EQ(MiscDesc, "A wrench, it is rusty");
    EXPECT_EQ(MiscVal, expected) << value << " " << good_bad << " " << magnitude;
    EXPECT_EQ(MiscMag, 5);
    EXPECT_EQ(MiscExt, 2);
  }
}

TEST_F(MiscTest, TwoConditionsNeverRepeatAndNameTheLastFirst) {
  Content("Wrench.100.1.5.2.1.A wrench. Heavy.", "Rusty .1.1.50. is rusty\nHeavy .0.1.100. is heavy");
  for (unsigned seed = SeedForCount(2), n = 0; n < 6; seed = SeedForCount(2, seed + 1), ++n) {
    MiscGenerator();
    if (MiscName == "Heavy Rusty Wrench") {
      EXPECT_EQ(MiscDesc, "A wrench. Heavy., it is rusty and it is heavy");
    } else {
      EXPECT_EQ(MiscName, "Rusty Heavy Wrench");
      EXPECT_EQ(MiscDesc, "A wrench. Heavy., it is heavy and it is rusty");
    }
    EXPECT_EQ(MiscVal, 50);
  }
}

// Conditions that do not fit, and ones that would divide by nothing, are
// passed over; an item that takes no conditions is left as drawn.
TEST_F(MiscTest, UnfitConditionsAreNeverApplied) {
  Content("Wrench.100.1.5.2.1.A wrench\nPebble.3.4.0.0.0.A pebble",
          "Soggy .2.1.50. is soggy\nBroken .0.0.0. is broken\nNegative .0.0.-5. is odd\nOiled .1.1.200. is oiled\n"
          "Clean .0.1.100. is clean");
  for (unsigned seed = 1; seed < 80; ++seed) {
    Seed(seed);
    MiscGenerator();
    EXPECT_EQ(MiscName.find("Soggy"), std::string::npos);
    EXPECT_EQ(MiscName.find("Broken"), std::string::npos);
    EXPECT_EQ(MiscName.find("Negative"), std::string::npos);
    EXPECT_LT(MiscVal, INT_MAX);
    if (MiscName == "Pebble") {
      EXPECT_EQ(MiscDesc, "A pebble");
      EXPECT_EQ(MiscVal, 3);
    }
  }
}

// Only one fitting condition while two are wanted: the draws run out and the
// one stands alone.
TEST_F(MiscTest, TooFewConditionsEndWithTheOneApplied) {
  Content("Wrench.100.1.5.2.1.A wrench", "Rusty .1.1.50. is rusty");
  SeedForCount(2);
  MiscGenerator();
  EXPECT_EQ(MiscName, "Rusty Wrench");
  EXPECT_EQ(MiscDesc, "A wrench, it is rusty");
}

TEST_F(MiscTest, MissingFilesGiveTheirMessages) {
  std::filesystem::remove(dir_ / "Items/Misc.txt");
  MiscGenerator();
  EXPECT_NE(TakeOutput().find("ERROR LOADING MISC ITEMS"), std::string::npos);
  EXPECT_TRUE(MiscName.empty());

  Content("Wrench.100.1.5.2.1.A wrench", "");
  std::filesystem::remove(dir_ / "Items/MiscConditions.txt");
  SeedForCount(2);
  MiscGenerator();
  EXPECT_NE(TakeOutput().find("ERROR LOADING MISC CONDITIONS"), std::string::npos);
  EXPECT_EQ(MiscName, "Wrench");
}

TEST_F(GeneratorTest, PlantNamesTakeTheirShapes) {
  WriteFile("Items/Plants.txt", "Moss");
  WriteFile("Items/PlantTypes.txt", "Weed");
  std::set<std::string> names;
  for (unsigned seed = 1; seed < 300; ++seed) {
    Seed(seed);
    PlantGenerator();
    names.insert(PlantName);
    ASSERT_EQ(PlantTypeName, "Weed");
    ASSERT_GE(PlantEffect, 1);
    ASSERT_LE(PlantEffect, 27);
    ASSERT_GE(PlantMag, 1);
    ASSERT_LE(PlantMag, 5);
    ASSERT_GE(PlantVal, 1);
    ASSERT_LE(PlantVal, 15);
  }
  EXPECT_EQ(names, (std::set<std::string>{"Moss Weed", "Moss Moss Weed", "Moss-Moss Weed", "Moss Moss Moss Weed"}));
}

TEST_F(GeneratorTest, RegionPlantIsALineOfTheRegionFile) {
  WriteFile("Items/RegionPlants.txt", "Grey-Ash Thistle.9.9.14.2.");
  for (unsigned seed = 1; seed < 4; ++seed) {
    Seed(seed);
    RegionPlants();
    EXPECT_EQ(line, "Grey-Ash Thistle.6.9.14.2.");
    EXPECT_EQ(GPName, "Grey-Ash Thistle");
    EXPECT_EQ(GPVal, 9);
    EXPECT_EQ(GPEff, 14);
    EXPECT_EQ(GPExt, 2);
    EXPECT_EQ(Rand1, "9");
  }
  // Rewritten between two picks, the file is read as it now stands.
  WriteFile("Items/RegionPlants.txt", "Bitter Root.6.3.1.5.");
  RegionPlants();
  EXPECT_EQ(line, "Bitter Root.6.3.1.5.");
}

TEST_F(GeneratorTest, NoRegionPlantLeavesAnEmptyLine) {
  WriteFile("Items/RegionPlants.txt", "");
  line = "stale";
  RegionPlants();
  EXPECT_EQ(line, "");
  EXPECT_EQ(GPName, "");

  platform::RemoveFile("Items/RegionPlants.txt");
  line = "stale";
  RegionPlants();
  EXPECT_EQ(line, "");
  EXPECT_NE(TakeOutput().find("ERROR LOADING PLANTS"), std::string::npos);
}

}  // namespace
}  // namespace vh
