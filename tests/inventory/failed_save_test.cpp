// Every item use that takes the item away saves the inventory first: when
// that save fails, "ERROR SAVING INVENTORY" shows, the item stays, the file
// is as it was and nothing of the use happens.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/state.h"
#include "inventory/state.h"
#include "item_screen_fixture.h"
#include "items/item_files.h"
#include "platform/files.h"

namespace vh {
namespace {

// Only the inventory cannot be saved; the pile and the other files can.
bool InventoryCannotBeSaved(const std::string& from, const std::string& to) {
  if (to.size() >= 13 && to.compare(to.size() - 13, 13, "Inventory.txt") == 0) return false;
  return platform::RenameFile(from, to);
}

class FailedSaveTest : public test::ItemScreenTest {
 protected:
  // Everything an item use could change.
  std::vector<long long> Player() const {
    return {player_Hp,       player_Hp_Max,   player_Str, player_Agi, player_Int, Rads, Lockpicks,
            pWeaponDamage,   pWeaponValue,    pWeaponDura, pWeaponDuraLive, Scrap, PuffCount, Mutations,
            MuteCount,       static_cast<long long>(player_Money * 100)};
  }
};

TEST_F(FailedSaveTest, AnItemIsUsedUpOnlyOnceItsRemovalIsSaved) {
  const auto pipe = [this] { Equip("Pipe", 12, 5, 40, 30); };
  const auto bare = [this] { Equip("", 0, 0, 0, 0); };
  const std::string bong = "Glass Bong.3.20.2.3.5.Stained brown.\n";
  struct Case {
    const char* use;
    std::string inventory;
    std::function<void()> setup;
    std::string typed;
    const char* not_shown = "";  // what the use would have said
  };
  const Case cases[] = {
      {"eat food", "Jerky.1.6.30.4.\n", bare, "1\n1\n0\n"},
      {"equip", "Iron Sword.2.40.12.30.\n", pipe, "1\n1\n0\n"},
      {"merge", "Spiked Club.2.60.30.90.\n", [&] { pipe(); Scrappy = 1000; }, "1\n4\n0\n"},
      {"eat plant", "Ashroot.6.12.1.5.\n", bare, "1\n1\n0\n"},
      {"smoke plant", bong + "Ashroot.6.12.2.3.\n", bare, "1\n1\n1\n0\n"},
      {"drink vial", "Black Vial.7.100.5.\n", bare, "1\n1\n0\n"},
      {"medkit", "Medkit.3.50.2.20.6.Red.\n", bare, "1\n1\n0\n"},
      {"repair kit", "Tape.3.10.2.5.2.Sticky.\n", pipe, "1\n1\n0\n"},
      {"durability kit", "Whetstone.3.60.2.5.7.Grey.\n", pipe, "1\n1\n0\n"},
      {"damage kit", "File.3.60.2.7.8.Rasp.\n", pipe, "1\n1\n0\n"},
      {"lockpick kit", "Wires.3.10.2.3.3.Thin.\n", bare, "1\n1\n0\n"},
      {"empty container", "Empty Crate.3.8.2.0.9.Hollow.\n", bare, "1\n1\n0\n", "but find nothing inside"},
      // No pile waiting, so nothing to park: the removal is the first save.
      {"container", "Ammo Crate.3.8.2.3.9.Nailed shut.\n", bare, "1\n1\n0\n0\n", " items]"},
      {"convert to weapon", "Iron Weight.3.8.2.10.12.Heavy.\n", bare, "1\n2\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    c.setup();
    player_Hp = 50;
    player_Money = 20.0f;
    WriteFile("Inventory.txt", c.inventory);
    const bool pile = std::string(c.use) != "container";
    if (pile) {
      WriteFile("Loot.txt", "Jerky.1.6.30.4.\n");
    } else {
      std::filesystem::remove(dir_ / "Loot.txt");
    }
    const std::vector<long long> before = Player();
    const std::string name_before = pWeaponName;
    SetItemFileRenameForTests(InventoryCannotBeSaved);
    const std::string out = Run(c.typed);
    SetItemFileRenameForTests(nullptr);
    EXPECT_TRUE(out.find("ERROR SAVING INVENTORY") != std::string::npos) << out;
    EXPECT_EQ(ReadFile("Inventory.txt"), c.inventory);
    EXPECT_EQ(ReadFile("Loot.txt"), pile ? "Jerky.1.6.30.4.\n" : "");
    if (!pile) {
      EXPECT_FALSE(std::filesystem::exists(dir_ / "Loot.txt"));
    }
    if (*c.not_shown) {
      EXPECT_EQ(out.find(c.not_shown), std::string::npos) << out;
    }
    EXPECT_EQ(Player(), before);
    EXPECT_EQ(pWeaponName, name_before);
  }
}

}  // namespace
}  // namespace vh
