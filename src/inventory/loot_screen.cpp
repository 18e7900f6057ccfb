// The loot screen: pays the loot money, then lets the player move the lines
// of "Loot.txt" into "Inventory.txt" one at a time.
#include <string>
#include <vector>

#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/item_listing.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/header.h"

namespace vh {

namespace {

void PayLootMoney() {
  if (!(MerchantMoney >= 1.0f)) return;
  Cls();
  Menu();
  platform::SwitchConsoleToFixed();
  Con() << "you loot $" << MerchantMoney << "\n";
  player_Money += MerchantMoney;
  KeyWait();
}

}  // namespace

void LootInventory() {
  PayLootMoney();
  while (ShopClosed != 1) {
    std::vector<std::string> pile;
    if (!ReadItemFile(kLootFile, pile) || pile.empty()) break;
    Cls();
    Menu();
    y = static_cast<int>(pile.size());
    for (int k = 1; k <= y; ++k) {
      const Item item = ReadItemLine(pile[static_cast<size_t>(k - 1)]);
      if (k > 1) Con() << "\n";
      Con() << k << ") " << item.name;
      if (Appraisal >= 1) Con() << AppraisalStats(item);
    }
    Con() << "\n\n[" << y << " items]\n\n\n0) Exit\n";
    // The error line says 1 although 0 is taken.
    grabLoop = NumberPrompt(0, y, BetweenError(1, y));
    if (grabLoop == 0) break;
    grabLoop2 = grabLoop;
    line = pile[static_cast<size_t>(grabLoop2 - 1)];
    const Item item = ReadItemLine(line);
    FillItemRecord(item);
    if (MoveItemLine(kLootFile, grabLoop2, kInventoryFile, MovedLine(line, item))) PlayerClose = 0;
    if (y == 1) break;
  }
  MerchantMoney = 0.0f;
}

}  // namespace vh
