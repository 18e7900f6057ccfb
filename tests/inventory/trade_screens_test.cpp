#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/item_files.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

using test::Shows;

constexpr const char* kSword = "Iron Sword.2.10.12.30.\n";

class TradeScreensTest : public test::GameTest {
 protected:
  void SetUp() override {
    test::GameTest::SetUp();
    Region = 1;
    MerchantName = "Odda the Trader";
    MerchantMulti = 2.5f;
    MerchantMoney = 50.0f;
    WriteFile("Inventory.txt", "Dry Cracker.1.3.5.0.\n");
  }
  void TearDown() override {
    SetItemFileRenameForTests(nullptr);
    test::GameTest::TearDown();
  }
  std::string Buy(const std::string& input) {
    SetInput(input);
    TradeInventory();
    return TakeOutput();
  }
  std::string Sell(const std::string& input) {
    SetInput(input);
    SellInventory();
    return TakeOutput();
  }
};

bool FailingRename(const std::string&, const std::string&) { return false; }

TEST_F(TradeScreensTest, BuyingTakesExactlyThePriceAndNotACentLess) {
  struct Case {
    float money;
    bool bought;
  };
  for (const Case& c : {Case{24.99f, false}, Case{25.0f, true}}) {
    WriteFile("Loot.txt", kSword);
    WriteFile("Inventory.txt", "Dry Cracker.1.3.5.0.\n");
    player_Money = c.money;
    MerchantMoney = 50.0f;
    const std::string out = Buy("1\n");
    EXPECT_TRUE(Shows(out, "1) Iron Sword ($25.00)\n")) << out;
    EXPECT_EQ(Shows(out, "you can't afford that\n"), !c.bought) << c.money;
    if (c.bought) {
      EXPECT_FLOAT_EQ(player_Money, 0.0f);
      EXPECT_FLOAT_EQ(MerchantMoney, 75.0f);
      EXPECT_EQ(ReadFile("Inventory.txt"), std::string("Dry Cracker.1.3.5.0.\n") + kSword);
      EXPECT_EQ(ReadFile("Loot.txt"), "");
      EXPECT_EQ(ShopClosed, 1);
    } else {
      EXPECT_FLOAT_EQ(player_Money, 24.99f);
      EXPECT_FLOAT_EQ(MerchantMoney, 50.0f);
      EXPECT_EQ(ReadFile("Loot.txt"), kSword);
      // The line is still there, so the stock is not closed.
      EXPECT_EQ(ShopClosed, 0);
    }
  }
}

TEST_F(TradeScreensTest, SellingPaysHalfTheFactorAndTheMerchantMustAffordIt) {
  WriteFile("Inventory.txt", std::string(kSword) + "Dry Cracker.1.0.5.0.\n");
  WriteFile("Loot.txt", "Old Map.5.20.Old Map.3.\n");
  MerchantMoney = 12.0f;
  std::string out = Sell("1\n0\n");
  EXPECT_TRUE(Shows(out, "1) Iron Sword ($12.50)\n2) Dry Cracker (free)\n")) << out;
  EXPECT_TRUE(Shows(out, "the Odda the Trader can't afford that\n"));
  EXPECT_FLOAT_EQ(player_Money, 100.0f);

  MerchantMoney = 12.5f;
  out = Sell("1\n0\n");
  EXPECT_FLOAT_EQ(player_Money, 112.5f);
  EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
  // A sold line joins the end of the stock, to be bought back at the buy price.
  EXPECT_EQ(ReadFile("Loot.txt"), std::string("Old Map.5.20.Old Map.3.\n") + kSword);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Dry Cracker.1.0.5.0.\n");
  EXPECT_EQ(PlayerClose, 0);
  out = Buy("0\n");
  EXPECT_TRUE(Shows(out, "1) Old Map ($50.00)\n2) Iron Sword ($25.00)\n\n[2 items]\n\n\n0) Exit\n")) << out;
}

TEST_F(TradeScreensTest, ScreenShowsTheMerchantAndAppraisalColumns) {
  WriteFile("Loot.txt", std::string(kSword) + "Strange Meat.1.0.10.2.\n");
  Appraisal = 1;
  MerchantMoney = 153.27f;
  const std::string out = Buy("0\n");
  // The run's first trade screen: its status header still in the general
  // format, the switch to two decimals right after it.
  EXPECT_TRUE(Shows(out, "Money              : $100\n")) << out;
  EXPECT_TRUE(Shows(out,
                    " - you are trading with Odda the Trader ($153.27)\n\n"
                    "Odda the Trader's wares are quite overpriced for what they are, the markup is more than twice "
                    "what the items are worth\n\n"
                    "1) Iron Sword [$10 Value] [12 Dmg] [30 Dura] ($25.00)\n"
                    "2) Strange Meat [$0 Value] [10 Hp] [2 Rads] (free)\n"))
      << out;
  EXPECT_TRUE(platform::ConsoleIsFixed());
  EXPECT_TRUE(Shows(Buy("0\n"), "Money              : $100.00\n"));
}

TEST_F(TradeScreensTest, MarkupBandsStartAtTheirBound) {
  struct Case {
    float multi;
    const char* words;
  };
  const Case cases[] = {
      {4.0f, "'s wares are incredibly overpriced"},
      {3.99f, "'s wares are highly overpriced"},
      {3.0f, "'s wares are highly overpriced"},
      {2.0f, "'s wares are quite overpriced"},
      {1.5f, "'s wares are a little bit pricey"},
      {1.49f, "'s wares are reasonably priced"},
      {1.0f, "'s wares are reasonably priced"},
      {0.5f,
       "'s wares are quite cheap, priced well under what their "
       "true value is, perhaps Odda the Trader is unaware"},
      {0.49f,
       "'s wares are incredibly cheap, they are ridiculously reduced from their standard value, Odda the "
       "Trader is either suffering"},
      {0.0f, "'s wares are incredibly cheap"},
  };
  for (const Case& c : cases) {
    WriteFile("Loot.txt", std::string(kSword) + kSword);
    MerchantMulti = c.multi;
    const std::string out = Buy("0\n");
    EXPECT_TRUE(Shows(out, std::string("\nOdda the Trader") + c.words)) << c.multi;
  }
}

TEST_F(TradeScreensTest, FreeStockAtAFactorOfZero) {
  WriteFile("Loot.txt", std::string(kSword) + kSword);
  MerchantMulti = 0.0f;
  player_Money = 0.0f;
  const std::string out = Buy("1\n0\n");
  EXPECT_TRUE(Shows(out, "1) Iron Sword ($0.00)\n")) << out;
  EXPECT_EQ(ReadFile("Loot.txt"), kSword);
  EXPECT_FLOAT_EQ(player_Money, 0.0f);
}

// The one-item rule ends the screen after one choice, but the flags follow the
// files: no refusal while a line is still there, and a stale flag from an
// earlier merchant hides nothing.
TEST_F(TradeScreensTest, OneItemRuleFollowsTheFiles) {
  WriteFile("Loot.txt", kSword);
  player_Money = 0.0f;
  std::string out = Buy("1\n1\n");  // short of money: the screen still ends
  EXPECT_EQ(ShopClosed, 0);
  out = Buy("0\n");
  EXPECT_FALSE(Shows(out, "has no stock"));
  EXPECT_TRUE(Shows(out, "1) Iron Sword ($25.00)\n"));

  player_Money = 30.0f;
  Buy("1\n");
  EXPECT_EQ(ShopClosed, 1);
  out = Buy("1\n");
  EXPECT_EQ(out, "Odda the Trader has no stock\nPress any key to continue . . . \n");

  // A sale opens the stock again.
  WriteFile("Inventory.txt", "Dry Cracker.1.3.5.0.\n");
  Sell("1\n");
  EXPECT_EQ(ShopClosed, 0);
  EXPECT_EQ(PlayerClose, 1);
  out = Sell("1\n");
  EXPECT_EQ(out, "you have nothing to sell\nPress any key to continue . . . \n");

  ShopClosed = 1;  // left over from another merchant
  out = Buy("0\n");
  EXPECT_TRUE(Shows(out, "1) Dry Cracker ($7.50)\n")) << out;
  PlayerClose = 1;
  WriteFile("Inventory.txt", kSword);
  out = Sell("0\n");
  EXPECT_TRUE(Shows(out, "1) Iron Sword ($12.50)\n")) << out;
}

TEST_F(TradeScreensTest, MissingStockFileIsRefusedOnEntry) {
  const std::string out = Buy("");
  EXPECT_EQ(out, "Odda the Trader has no stock\nPress any key to continue . . . \n");
  EXPECT_EQ(ShopClosed, 1);
}

TEST_F(TradeScreensTest, FailedMoveKeepsItemAndMoney) {
  WriteFile("Loot.txt", std::string(kSword) + kSword);
  SetItemFileRenameForTests(&FailingRename);
  const std::string out = Buy("1\n0\n");
  EXPECT_TRUE(Shows(out, "ERROR SAVING INVENTORY")) << out;
  EXPECT_FLOAT_EQ(player_Money, 100.0f);
  EXPECT_FLOAT_EQ(MerchantMoney, 50.0f);
  EXPECT_EQ(ReadFile("Loot.txt"), std::string(kSword) + kSword);
  EXPECT_EQ(ReadFile("Inventory.txt"), "Dry Cracker.1.3.5.0.\n");
}

// The deal's rename goes through, and then the rest of the stock is gone as
// well, as when the pile is emptied behind the screen's back.
bool RenameThenEmptyTheStock(const std::string& from, const std::string& to) {
  if (!platform::RenameFile(from, to)) return false;
  return to != kLootFile || platform::ReplaceFile(to, "");
}

// A stock that is empty when the list would be drawn again closes the screen
// with the flag set, instead of offering a list of nothing.
TEST_F(TradeScreensTest, StockThatEmptiesMidTradeClosesTheScreen) {
  WriteFile("Loot.txt", std::string(kSword) + kSword);
  SetItemFileRenameForTests(&RenameThenEmptyTheStock);
  const std::string out = Buy("1\n");
  EXPECT_TRUE(Shows(out, "[2 items]")) << out;
  EXPECT_FALSE(Shows(out, "[0 items]")) << out;
  EXPECT_EQ(ShopClosed, 1);
  EXPECT_FLOAT_EQ(player_Money, 75.0f);
  EXPECT_EQ(ReadFile("Inventory.txt"), std::string("Dry Cracker.1.3.5.0.\n") + kSword);
}

TEST_F(TradeScreensTest, LongInventoryIsListedWholeOnTheSellScreen) {
  std::string lines;
  for (int k = 0; k < 40; ++k) lines += kSword;
  WriteFile("Inventory.txt", lines);
  WriteFile("Loot.txt", kSword);
  const std::string out = Sell("41\n0\n");
  EXPECT_TRUE(Shows(out, "40) Iron Sword ($12.50)\n\n[40 items]\n"));
  EXPECT_TRUE(Shows(out, "[ERROR: PLEASE ENTER BETWEEN 1 AND 40]\n"));
}

}  // namespace
}  // namespace vh
