#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class LootToWeaponScenario : public test::GameTest {};

// A loot drop taken into the pack, then a weapon equipped, swapped, renamed,
// merged and dropped, as a player would type it.
TEST_F(LootToWeaponScenario, FromThePileToTheWeaponHand) {
  Seed(7);
  Region = 1;
  PlayerName = "Ash";
  Scrappy = 1000;  // the merge fails only on a roll of 0 in 1002
  WriteFile("Inventory.txt", ReadFile("Settings/Starter Inventory.txt") + "\n");
  ASSERT_TRUE(ReplaceLoot({"Iron Sword.2.40.12.30.", "Spiked Club.2.60.30.90.", "Jerky.1.6.30.4."}));
  MerchantMoney = 25.0f;

  // Take the sword, then the club (now line 1); leave the jerky.
  SetInput("1\n1\n0\n");
  LootInventory();
  std::string out = TakeOutput();
  EXPECT_NE(out.find("you loot $25.00\n"), std::string::npos);
  EXPECT_FLOAT_EQ(player_Money, 125.0f);
  EXPECT_EQ(ReadFile("Loot.txt"), "Jerky.1.6.30.4.\n");

  // The pack: 1 shiv, 2 beans, 3 water, 4 cloth, 5 vest, 6 sword, 7 club.
  SetInput(
      "6\n1\n"                   // equip the sword; nothing was in hand
      "1\n1\n"                   // equip the shiv; the sword goes last (line 6)
      "6\n3\nBlunt Instrument\n"  // rename the sword
      "5\n4\n"                   // merge the club (line 5) into the shiv
      "5\n5\n"                   // drop the renamed sword (line 5 now)
      "0\n");
  Inventory();
  out = TakeOutput();
  EXPECT_NE(out.find(" - Current Weapon : Iron Sword | 12 DMG | 30/30 DURA\n"), std::string::npos);
  EXPECT_NE(out.find("- Enter your new name for the Iron Sword\n"), std::string::npos);
  EXPECT_NE(out.find("4) [Scrap Master] Merge Weapon with Rusted Shiv\n"), std::string::npos);
  EXPECT_NE(out.find("You successfully merge the two weapons adding "), std::string::npos);

  EXPECT_EQ(ReadFile("Inventory.txt"),
            "Tin of Grey Beans.1.4.12.1.\n"
            "Canteen of Murky Water.1.2.8.2.\n"
            "Strip of Boiled Cloth.3.5.0.10.6.A length of cloth, boiled clean. Good for binding a wound.\n"
            "Patched Leather Vest.4.15.40.2.0.\n");
  EXPECT_EQ(ReadFile("Loot.txt"), "Jerky.1.6.30.4.\n");
  EXPECT_EQ(pWeaponName, "Rusted Shiv");
  EXPECT_GT(pWeaponDamage, 6);
  EXPECT_EQ(pWeaponDuraLive, 30);
  EXPECT_EQ(InventoryQuit, 0);

  Menu();
  out = TakeOutput();
  EXPECT_NE(out.find("Money              : $125.00"), std::string::npos) << out;
  EXPECT_NE(out.find("Equipped : Rusted Shiv | " + std::to_string(pWeaponDamage) + " DMG | 30/" +
                     std::to_string(pWeaponDura) + " DURA"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace vh
