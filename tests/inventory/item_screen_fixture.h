#pragma once
// Item screens are driven the way a player reaches them: the inventory is
// opened, a line chosen, the item screen answered, and the list left with 0.
#include <string>

#include "core/state.h"
#include "inventory/inventory.h"
#include "items/item_files.h"
#include "support/game_fixture.h"

namespace vh::test {

class ItemScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    AsciiGone = 1;
    Region = 1;
  }
  void TearDown() override {
    SetItemFileRenameForTests(nullptr);
    GameTest::TearDown();
  }
  std::string Run(const std::string& input) {
    SetInput(input);
    Inventory();
    return TakeOutput();
  }
  void Equip(const std::string& name, int damage, int value, int dura, int dura_live) {
    pWeaponName = name;
    pWeaponDamage = damage;
    pWeaponValue = value;
    pWeaponDura = dura;
    pWeaponDuraLive = dura_live;
  }
  static bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }
};

inline bool FailingRename(const std::string&, const std::string&) { return false; }

}  // namespace vh::test
