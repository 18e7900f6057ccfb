#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/state.h"
#include "core/state.h"
#include "inventory/state.h"
#include "items/generators.h"
#include "items/item_line.h"
#include "items/loot.h"
#include "items/loot_steps.h"
#include "items/state.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/roll_script.h"

namespace vh {
namespace {

class LootTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WriteFile("Items/RegionPlants.txt", "Grey-Ash Thistle.6.9.14.2.\nBitter Root.6.3.1.5.");
  }

  // The pile's lines; each must be a canonical line of a known kind.
  std::vector<Item> Pile() {
    std::string text = ReadFile("Loot.txt");
    std::vector<Item> items;
    std::istringstream in(text);
    for (std::string one; std::getline(in, one);) {
      Item item = ReadItemLine(one);
      EXPECT_EQ(BuildItemLine(item), one) << "not canonical: " << one;
      EXPECT_GE(item.type, kFoodItem) << one;
      EXPECT_LE(item.type, kVialItem) << one;
      EXPECT_NE(item.type, kArmorItem) << one;
      EXPECT_FALSE(item.name.empty()) << one;
      items.push_back(item);
    }
    if (!text.empty()) {
      EXPECT_EQ(text.back(), '\n');
    }
    return items;
  }

  std::vector<Item> Roll(int type, int quant) {
    LootType = type;
    LootQuant = quant;
    GenerateLoot();
    EXPECT_EQ(LootQuant, 0);
    EXPECT_EQ(LootSame, 0);
    EXPECT_EQ(ForceMisc, 0);
    return Pile();
  }
};

TEST_F(LootTest, EachKindGivesExactlyTheCountAsked) {
  for (int type : {1, 2, 3, 5, 6, 7}) {
    std::vector<Item> pile = Roll(type, 3);
    ASSERT_EQ(pile.size(), 3u) << "type " << type;
    for (const Item& item : pile) EXPECT_EQ(item.type, type) << item.name;
  }
}

TEST_F(LootTest, MixedRollMakesEveryKindButArmor) {
  Seed(11);
  std::vector<Item> pile = Roll(0, 400);
  ASSERT_EQ(pile.size(), 400u);
  std::set<int> kinds;
  for (const Item& item : pile) kinds.insert(item.type);
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 5, 6, 7}));
}

TEST_F(LootTest, NothingAskedOrAnUnknownKindIsAnEmptyPile) {
  struct Case {
    int type, quant;
  };
  for (auto [type, quant] : {Case{0, 0}, Case{1, -4}, Case{4, 3}, Case{8, 3}, Case{-1, 3}}) {
    WriteFile("Loot.txt", "Old Pile.1.1.1.1.\n");
    LootType = type;
    LootQuant = quant;
    GenerateLoot();
    EXPECT_EQ(LootQuant, 0);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Loot.txt"));
    EXPECT_EQ(ReadFile("Loot.txt"), "") << type << " " << quant;
  }
}

TEST_F(LootTest, SameLootRepeatsTheFirstLine) {
  LootSame = 1;
  std::vector<Item> pile = Roll(1, 4);
  ASSERT_EQ(pile.size(), 4u);
  for (const Item& item : pile) EXPECT_EQ(BuildItemLine(item), BuildItemLine(pile[0]));
  EXPECT_EQ(line, BuildItemLine(pile[0]));
}

TEST_F(LootTest, AlienWeaponComesFirstThenAnOrdinaryOne) {
  Seed(5);
  AlienWep = 1;
  Loop1 = 1;
  std::vector<Item> pile = Roll(2, 2);
  ASSERT_EQ(pile.size(), 2u);
  EXPECT_EQ(pile[0].name.rfind("Alien ", 0), 0u);
  EXPECT_GE(pile[0].value, 5000);
  EXPECT_EQ(pile[0].value % 10, 0);
  EXPECT_NE(pile[1].name.rfind("Alien ", 0), 0u);
  EXPECT_EQ(AlienWep, 0);
  EXPECT_EQ(Loop1, 0);
}

TEST_F(LootTest, BloodWeaponGrowsWithMaximumHealth) {
  player_Hp_Max = 100;
  WeaponName = "Pipe";
  WeaponDamage = 10;
  WeaponDura = 20;
  WeaponValue = 150;
  loot_steps::MakeBloodWeapon();
  EXPECT_EQ(WeaponName, "Blood Pipe");
  EXPECT_EQ(WeaponDamage, 120);
  EXPECT_EQ(WeaponDura, 140);
  EXPECT_EQ(WeaponValue, 700);

  Seed(8);
  BloodWep = 1;
  std::vector<Item> pile = Roll(2, 1);
  ASSERT_EQ(pile.size(), 1u);
  EXPECT_EQ(pile[0].name.rfind("Blood ", 0), 0u);
  EXPECT_GE((pile[0].value - 100) / 4, 100);
  EXPECT_EQ(BloodWep, 0);

  // Both asked: the Alien weapon first, the Blood weapon waits.
  AlienWep = 1;
  BloodWep = 1;
  pile = Roll(2, 2);
  EXPECT_EQ(pile[0].name.rfind("Alien ", 0), 0u);
  EXPECT_EQ(pile[1].name.rfind("Blood ", 0), 0u);
}

// A maximum health no weapon is worth: the draws run out, the dearest stands.
TEST_F(LootTest, BloodWeaponBeyondReachStillEnds) {
  player_Hp_Max = INT_MAX;
  BloodWep = 1;
  std::vector<Item> pile = Roll(2, 1);
  ASSERT_EQ(pile.size(), 1u);
  EXPECT_EQ(pile[0].name.rfind("Blood ", 0), 0u);
  EXPECT_EQ(pile[0].value, INT_MAX);
  EXPECT_EQ(Loop1, 0);
}

TEST_F(LootTest, ForcedUseCodeAndFactoryProduct) {
  ForceMisc = 6;
  std::vector<Item> pile = Roll(3, 3);
  ASSERT_EQ(pile.size(), 3u);
  for (const Item& item : pile) EXPECT_EQ(item.use, 6) << item.name;

  LootFactoryItem = "Gnome";
  pile = Roll(3, 5);
  for (const Item& item : pile) EXPECT_NE(item.name.find("Gnome"), std::string::npos) << item.name;
  EXPECT_EQ(LootFactoryItem, "Gnome");

  // A use code and a product nobody makes: the search ends on the last item.
  LootFactoryItem.clear();
  ForceMisc = 99;
  EXPECT_EQ(Roll(3, 1).size(), 1u);
  LootFactoryItem = "Zeppelin";
  EXPECT_EQ(Roll(3, 1).size(), 1u);
}

TEST_F(LootTest, BookLinesEndWithTheirCodeOrOwner) {
  Seed(21);
  std::vector<Item> pile = Roll(5, 120);
  std::string text = ReadFile("Loot.txt");
  std::istringstream in(text);
  bool owned = false;
  for (std::string one; std::getline(in, one);) {
    Item book = ReadItemLine(one);
    std::string tail = book.effect == 11 ? book.owner + "." : std::to_string(book.effect) + ".";
    EXPECT_EQ(one.substr(one.size() - tail.size()), tail) << one;
    owned = owned || (book.effect == 11 && !book.owner.empty());
  }
  EXPECT_TRUE(owned);
}

// An item drawn without its list (a book without its title, a misc item
// without its name) is no item: its slot of the pile stays empty, with its
// copies in a pile of one kind; the list's error is shown as ever (once a
// run), and the other kinds fill their slots as before.
TEST_F(LootTest, ItemsWithoutTheirListLeaveTheirSlotEmpty) {
  struct Case {
    const char* list;
    int kind;
    const char* error;
  };
  for (auto [list, kind, error] : {Case{"Items/Books/Books.txt", kBookItem, "ERROR LOADING BOOKS\n"},
                                   Case{"Items/Misc.txt", kMiscItem, "ERROR LOADING MISC ITEMS\n"}}) {
    SCOPED_TRACE(list);
    const std::string shipped = ReadFile(list);
    std::filesystem::remove(dir_ / list);
    EXPECT_TRUE(Roll(kind, 3).empty());
    EXPECT_EQ(test::CountOf(TakeOutput(), error), 1);
    LootSame = 1;
    EXPECT_TRUE(Roll(kind, 4).empty());
    Seed(11);
    const std::vector<Item> pile = Roll(0, 400);
    EXPECT_LT(pile.size(), 400u);
    std::set<int> kinds;
    for (const Item& item : pile) kinds.insert(item.type);
    std::set<int> others{kFoodItem, kWeaponItem, kMiscItem, kBookItem, kPlantItem, kVialItem};
    others.erase(kind);
    EXPECT_EQ(kinds, others);
    WriteFile(list, shipped);
  }
}

TEST_F(LootTest, RegionPlantsComeFromTheRegionFile) {
  Seed(2);
  std::vector<Item> pile = Roll(6, 60);
  int region = 0;
  for (const Item& plant : pile) {
    std::string one = BuildItemLine(plant);
    if (one == "Grey-Ash Thistle.6.9.14.2." || one == "Bitter Root.6.3.1.5.") ++region;
  }
  EXPECT_GT(region, 30);  // three in four plants of the roll

  // With no region file a plant is generated in its place.
  std::filesystem::remove(dir_ / "Items/RegionPlants.txt");
  EXPECT_EQ(Roll(6, 10).size(), 10u);
}

// The plant roll of 18: 0 a generated plant, 15 to 17 a plant of the region
// file, 1 to 14 nothing, so the pass is made again. Each value is followed by
// a next pass that rolls a region plant (15 or 17) and draws the second plant
// (1 of 3). A first pass that draws a region plant draws it with that value
// instead: 15 is 0 of 3, the first plant, and 17 is 2 of 3, the third.
TEST_F(LootTest, EveryPlantRollMakesItsKindOfPlant) {
  const std::string first = "Grey-Ash Thistle.6.9.14.2.";
  const std::string second = "Bitter Root.6.3.1.5.";
  const std::string third = "Marsh Fennel.6.4.7.1.";
  WriteFile("Items/RegionPlants.txt", first + "\n" + second + "\n" + third);
  // The pile each value makes before a next pass of 15 and of 17; "" is a
  // generated plant, none of the file's.
  struct Values {
    int from, to;
    std::string before_15, before_17;
  };
  for (const auto& [from, to, before_15, before_17] :
       {Values{0, 0, "", ""}, Values{1, 14, second, second}, Values{15, 17, first, third}}) {
    for (int value = from; value <= to; ++value) {
      for (int next : {15, 17}) {
        SCOPED_TRACE("plant roll " + std::to_string(value) + ", next pass " + std::to_string(next));
        const std::string& expected = next == 15 ? before_15 : before_17;
        test::ScriptRolls({{18, value}, {18, next}, {3, 1}});
        const std::vector<Item> pile = Roll(kPlantItem, 1);
        ASSERT_EQ(pile.size(), 1u);
        const std::string line = BuildItemLine(pile[0]);
        EXPECT_EQ(pile[0].type, kPlantItem) << line;
        if (expected.empty()) {
          EXPECT_TRUE(line != first && line != second && line != third) << "a region plant: " << line;
        } else {
          EXPECT_EQ(line, expected);
        }
      }
    }
  }
}

TEST_F(LootTest, StaleShopClosedIsCleared) {
  ShopClosed = 1;
  Roll(1, 1);
  EXPECT_EQ(ShopClosed, 0);
  ShopClosed = 2;
  Roll(1, 1);
  EXPECT_EQ(ShopClosed, 2);
}

TEST_F(LootTest, UnwritablePileStillCountsDown) {
  std::filesystem::remove(dir_ / "Loot.txt");
  std::filesystem::create_directory(dir_ / "Loot.txt");
  LootType = 1;
  LootQuant = 3;
  GenerateLoot();
  EXPECT_EQ(LootQuant, 0);
}

TEST_F(LootTest, FactoryCheckLooksInItemNames) {
  struct Case {
    const char* product;
    const char* dungeon;
    const char* left;
  };
  WriteFile("Items/Misc.txt",
            "Garden Gnome.5.4.0.0.1.A ceramic fellow\nPlain Rock.1.4.0.0.0.Shaped a little like a Sprocket");
  for (auto [product, dungeon, left] : {Case{"Gnome", "Gnome Factory", "Gnome"},
                                        Case{"Sprocket", "Ruined Factory", ""},
                                        Case{"Zeppelin", "Ruined Factory", ""}, Case{"", "Ruined Factory", ""}}) {
    FactoryItem = product;
    FactoryItemCheck();
    EXPECT_EQ(DungeonName, dungeon) << product;
    EXPECT_EQ(FactoryItem, left) << product;
  }
  platform::RemoveFile("Items/Misc.txt");
  FactoryItem = "Gnome";
  FactoryItemCheck();
  EXPECT_EQ(DungeonName, "Ruined Factory");
  EXPECT_EQ(TakeOutput(), "");
}

}  // namespace
}  // namespace vh
