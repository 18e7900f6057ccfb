// The buy and sell screens of a merchant: one design, listing one item file
// with a price beside every line and moving the chosen line and its price to
// the other side.
#include <string>
#include <vector>

#include "core/screens.h"
#include "core/state.h"
#include "inventory/item_listing.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/header.h"

namespace vh {

namespace {

// What tells the two screens apart, one row each.
struct TradeSide {
  const char* source;       // the listed file
  const char* destination;  // where a deal puts the line
  float factor;             // price of a line = value x factor
  float& payer;
  float& payee;
  int& closed_flag;    // 1: the source has nothing left (refuses to open)
  int& reopened_flag;  // 0 after a deal: the destination has a line now
  std::string refusal_on_entry;
  std::string refusal_of_deal;
};

// The first band whose lower bound the factor reaches.
std::string MarkupText() {
  const std::string& n = MerchantName;
  if (MerchantMulti >= 4.0f) {
    return n +
           "'s wares are incredibly overpriced for what they are, the markup is ridiculous, it's more than four "
           "times what any of the items are worth";
  }
  if (MerchantMulti >= 3.0f) {
    return n +
           "'s wares are highly overpriced for what they are, the markup is ridiculous, it's more than three "
           "times what any of the items are worth";
  }
  if (MerchantMulti >= 2.0f) {
    return n +
           "'s wares are quite overpriced for what they are, the markup is more than twice what the items are "
           "worth";
  }
  if (MerchantMulti >= 1.5f) {
    return n +
           "'s wares are a little bit pricey but it could be worse, the markup is only a little higher than what "
           "the items are worth";
  }
  if (MerchantMulti >= 1.0f) return n + "'s wares are reasonably priced with the markup on them hardly noticeable";
  if (MerchantMulti >= 0.5f) {
    return n + "'s wares are quite cheap, priced well under what their true value is, perhaps " + n +
           " is unaware of their true values, either that or " + n + " is just looking to get rid of his stock";
  }
  return n + "'s wares are incredibly cheap, they are ridiculously reduced from their standard value, " + n +
         " is either suffering radiation damage to the brain or is just oblivious to the true value of what is being "
         "sold";
}

// The price stays a float formed from the integer value, never rounded.
float PriceOf(const Item& item, float factor) { return static_cast<float>(item.value) * factor; }

bool SourceHasLines(const char* file, std::vector<std::string>& lines) {
  return ReadItemFile(file, lines) && !lines.empty();
}

void TradeScreen(const TradeSide& side) {
  std::vector<std::string> lines;
  // The flags are worked out from the files here rather than trusted: a flag
  // left by an earlier pass or an earlier merchant must never hide a line.
  side.closed_flag = SourceHasLines(side.source, lines) ? 0 : 1;
  if (side.closed_flag == 1) {
    Con() << side.refusal_on_entry << "\n";
    KeyWait();
    return;
  }
  while (true) {
    if (!SourceHasLines(side.source, lines)) {
      side.closed_flag = 1;
      return;
    }
    Cls();
    Menu();
    // From the trading header on, money shows two decimals: the run's first
    // status header above still has the general format.
    platform::SwitchConsoleToFixed();
    Con() << " - you are trading with " << MerchantName << " ($" << MerchantMoney << ")\n\n";
    Con() << MarkupText() << "\n\n";
    y = static_cast<int>(lines.size());
    for (int k = 1; k <= y; ++k) {
      const Item item = ReadItemLine(lines[static_cast<size_t>(k - 1)]);
      if (k > 1) Con() << "\n";
      Con() << k << ") " << item.name;
      if (Appraisal >= 1) Con() << AppraisalStats(item);
      if (item.value < 1) {
        Con() << " (free)";
      } else {
        Con() << " ($" << PriceOf(item, side.factor) << ")";
      }
    }
    Con() << "\n\n[" << y << " items]\n\n\n0) Exit\n";
    // The error line says 1 although 0 is taken, as on the loot screen.
    grabLoop = NumberPrompt(0, y, BetweenError(1, y));
    const bool last_choice = y == 1;
    if (grabLoop != 0) {
      grabLoop2 = grabLoop;
      line = lines[static_cast<size_t>(grabLoop2 - 1)];
      const Item item = ReadItemLine(line);
      FillItemRecord(item);
      const float price = item.value < 1 ? 0.0f : PriceOf(item, side.factor);
      if (price > side.payer) {
        Con() << side.refusal_of_deal << "\n";
        KeyWait();
      } else if (MoveItemLine(side.source, grabLoop2, side.destination, MovedLine(line, item))) {
        // Money changes hands only once the line has really moved.
        side.reopened_flag = 0;
        side.payer -= price;
        side.payee += price;
      }
    }
    if (last_choice) {
      side.closed_flag = SourceHasLines(side.source, lines) ? 0 : 1;
      return;
    }
    if (grabLoop == 0) return;
  }
}

}  // namespace

void TradeInventory() {
  TradeScreen({kLootFile, kInventoryFile, MerchantMulti, player_Money, MerchantMoney, ShopClosed, PlayerClose,
               MerchantName + " has no stock", "you can't afford that"});
}

void SellInventory() {
  TradeScreen({kInventoryFile, kLootFile, MerchantMulti / 2.0f, MerchantMoney, player_Money, PlayerClose, ShopClosed,
               "you have nothing to sell", "the " + MerchantName + " can't afford that"});
}

}  // namespace vh
