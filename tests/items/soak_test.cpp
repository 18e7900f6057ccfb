// Hundreds of thousands of generator calls over the shipped content: every
// one ends, and every item line it yields is whole and canonical.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "items/generators.h"
#include "items/item_line.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/files.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class SoakTest : public test::GameTest {};

::testing::AssertionResult ValidLine(const Item& item, int kind) {
  // The item is written, read and written again; equal text both times means writer and reader
  // agree on one form. Only the kind, name and value are looked at here, so callers check further
  // fields themselves.
  std::string one = BuildItemLine(item);
  Item back = ReadItemLine(one);
  if (back.type != kind) return ::testing::AssertionFailure() << "kind " << back.type << ": " << one;
  if (BuildItemLine(back) != one) return ::testing::AssertionFailure() << "not stable: " << one;
  if (one.find('\n') != std::string::npos || one.find('\r') != std::string::npos)
    return ::testing::AssertionFailure() << "line break in " << one;
  // Stable text is not enough: a name cut or altered by the first write would repeat unchanged, so
  // it is compared with the name that went in.
  if (back.name.empty() || back.name != item.name || back.value < 0)
    return ::testing::AssertionFailure() << "bad name or value: " << one;
  return ::testing::AssertionSuccess();
}

TEST_F(SoakTest, GeneratorsNeverMakeABrokenLine) {
  Seed(20261227);
  for (int call = 0; call < 200000; ++call) {
    WeaponGenerator();
    Item weapon;
    weapon.type = kWeaponItem;
    weapon.name = WeaponName;
    weapon.value = WeaponValue;
    weapon.damage = WeaponDamage;
    weapon.durability = WeaponDura;
    ASSERT_TRUE(ValidLine(weapon, kWeaponItem));
    ASSERT_GE(WeaponDamage, 0);
    ASSERT_GE(WeaponDura, 0);
  }
  for (int call = 0; call < 15000; ++call) {
    FoodGenerator();
    Item food;
    food.type = kFoodItem;
    food.name = FoodName;
    food.value = FoodVal;
    food.hp = FoodHp;
    food.rad = FoodRad;
    ASSERT_TRUE(ValidLine(food, kFoodItem));
    ASSERT_GE(FoodHp, 1);

    MiscGenerator();
    Item misc;
    misc.type = kMiscItem;
    misc.name = MiscName;
    misc.value = MiscVal;
    misc.misc_type = MiscType;
    misc.magnitude = MiscMag;
    misc.use = MiscExt;
    misc.description = MiscDesc;
    ASSERT_TRUE(ValidLine(misc, kMiscItem));
    // ValidLine does not compare descriptions, so one shortened on its way through the line would
    // show only here.
    ASSERT_EQ(ReadItemLine(BuildItemLine(misc)).description, MiscDesc);
    ASSERT_LE(MiscExt, 14);

    BookGenerator();
    Item book;
    book.type = kBookItem;
    book.name = BookName;
    book.value = BookVal;
    book.raw_name = RawBookName;
    book.effect = BookEffect;
    book.owner = BookOwner;
    ASSERT_TRUE(ValidLine(book, kBookItem));
    ASSERT_FALSE(BookTextPath(RawBookName).empty());
    ASSERT_LE(BookEffect, 15);

    PlantGenerator();
    Item plant;
    plant.type = kPlantItem;
    plant.name = PlantName;
    plant.value = PlantVal;
    plant.effect = PlantEffect;
    plant.magnitude = PlantMag;
    ASSERT_TRUE(ValidLine(plant, kPlantItem));
  }
  // After 200,000 + 4 x 15,000 = 260,000 generator calls, nothing may have been printed.
  EXPECT_TRUE(TakeOutput().empty());
}

TEST_F(SoakTest, LootRollsOfEveryKindStayValid) {
  WriteFile("Items/RegionPlants.txt", "Grey-Ash Thistle.6.9.14.2.\nBitter Root.6.3.1.5.");
  Seed(4242);
  for (int roll = 0; roll < 300; ++roll) {
    // Type 4 is never asked for and its turns go to 0: roll 12 gives type 0, roll 13 gives type 5.
    int type = roll % 8 == 4 ? 0 : roll % 8;
    LootType = type;
    LootQuant = 1 + roll % 7;
    // The periods 13, 17, 19 and 23 share no factor with 8, so within 300 rolls each switch meets
    // every remainder of roll % 8; roll 0 turns all four on together.
    AlienWep = roll % 13 == 0;
    BloodWep = roll % 17 == 0;
    ForceMisc = roll % 19 == 0 ? 6 : 0;
    LootFactoryItem = roll % 23 == 0 ? "Toy" : "";
    // Copied before the call, so the count check does not depend on what GenerateLoot leaves in
    // LootQuant.
    int asked = LootQuant;
    GenerateLoot();
    std::vector<std::string> lines;
    ASSERT_TRUE(platform::ReadRecordLines("Loot.txt", lines));
    ASSERT_EQ(static_cast<int>(lines.size()), asked);
    for (const std::string& one : lines) {
      Item item = ReadItemLine(one);
      // Type 0 names no kind, so the item's own is passed and the choice stays open; the next two
      // asserts still rule out armor and kind 0.
      ASSERT_TRUE(ValidLine(item, type == 0 ? item.type : type)) << one;
      ASSERT_NE(item.type, kArmorItem);
      ASSERT_NE(item.type, 0) << one;
    }
  }
}

}  // namespace
}  // namespace vh
