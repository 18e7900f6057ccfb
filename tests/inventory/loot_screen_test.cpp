/*
 * Plays LootInventory() through scripted answers and checks how loot money is paid and how lines
 * move from Loot.txt to the end of Inventory.txt. MerchantMoney holds the pile's money, which is
 * paid into player_Money before the pile is listed and is zeroed even when too small to pay. A
 * taken line is split into fields, rebuilt in the form of its kind and saved, and the rest of the
 * pile is renumbered. The last test also sends a pile through GenerateLoot() and TradeInventory(),
 * since the merchant sells from the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/item_files.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class LootScreenTest : public test::GameTest {
 protected:
  void SetUp() override {
    test::GameTest::SetUp();
    // One line already in the pack lets a test see that a taken line lands after it.
    WriteFile("Inventory.txt", "Mine.1.1.1.1.\n");
    Region = 1;
  }
  // The replaced rename outlives the test object, so it is reset here, where gtest comes even
  // after a failed assertion; otherwise later tests could not save.
  void TearDown() override {
    SetItemFileRenameForTests(nullptr);
    test::GameTest::TearDown();
  }
  std::string Run(const std::string& input) {
    SetInput(input);
    LootInventory();
    return TakeOutput();
  }
};

// Takes the place of the rename used when item files are saved: it reports failure and touches no
// file.
bool FailingRename(const std::string&, const std::string&) { return false; }

TEST_F(LootScreenTest, LootMoneyBelowOneIsNeitherShownNorPaid) {
  MerchantMoney = 0.5f;
  // With an empty script a prompt would throw, so this also shows that nothing was asked.
  const std::string out = Run("");
  EXPECT_EQ(out.find("you loot"), std::string::npos);
  EXPECT_FLOAT_EQ(player_Money, 100.0f);
  EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
  EXPECT_FALSE(platform::ConsoleIsFixed());
}

// ShopClosed stays set for both runs, so the Stale line is never listed and no answer is needed.
TEST_F(LootScreenTest, PayingLootMoneySwitchesTheNumberFormatForGood) {
  WriteFile("Loot.txt", "Stale.1.1.1.1.\n");
  ShopClosed = 1;  // money only
  MerchantMoney = 40.0f;
  std::string out = Run("");
  EXPECT_NE(out.find("you loot $40.00\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("1) Stale"), std::string::npos);
  EXPECT_FLOAT_EQ(player_Money, 140.0f);
  EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
  EXPECT_TRUE(platform::ConsoleIsFixed());
  // The header of the next screen, and a second payout, stay in two decimals.
  MerchantMoney = 153.27f;
  out = Run("");
  // The header is printed before the payout: it shows 100 + 40 = 140, and the 153.27 then brings
  // the total to 293.27.
  EXPECT_NE(out.find("Money              : $140.00\n"), std::string::npos) << out;
  EXPECT_NE(out.find("you loot $153.27\n"), std::string::npos);
  // A bare float sent to the console still comes out with two decimals, so the format stays with
  // the stream and not with the loot line.
  Con() << player_Money;
  EXPECT_EQ(TakeOutput(), "293.27");
}

// A missing file and one holding only line ends count alike as no pile. The money is still paid in
// both passes: 100 + 3 + 3 = 106.
TEST_F(LootScreenTest, NoPileListsNothing) {
  for (bool exists : {false, true}) {
    if (exists) {
      WriteFile("Loot.txt", "\n\r\n");
    } else {
      std::filesystem::remove(dir_ / "Loot.txt");
    }
    MerchantMoney = 3.0f;
    const std::string out = Run("");
    EXPECT_EQ(out.find("0) Exit"), std::string::npos);
    EXPECT_FLOAT_EQ(MerchantMoney, 0.0f);
  }
  EXPECT_FLOAT_EQ(player_Money, 106.0f);
}

TEST_F(LootScreenTest, TakingALineMovesItToTheEndOfTheInventory) {
  WriteFile("Loot.txt", "A.1.1.1.1.\nB.2.2.2.2.\nC.7.100.3.\n");
  PlayerClose = 1;
  const std::string out = Run("2\n0\n");
  EXPECT_NE(out.find("1) A\n2) B\n3) C\n\n[3 items]\n\n\n0) Exit\n"), std::string::npos) << out;
  EXPECT_NE(out.find("1) A\n2) C\n\n[2 items]\n"), std::string::npos) << out;
  EXPECT_EQ(ReadFile("Inventory.txt"), "Mine.1.1.1.1.\nB.2.2.2.2.\n");
  EXPECT_EQ(ReadFile("Loot.txt"), "A.1.1.1.1.\nC.7.100.3.\n");
  EXPECT_EQ(PlayerClose, 0);
  // These globals still describe the line taken, although A and C were listed again after it.
  EXPECT_EQ(ItemName, "B");
  EXPECT_EQ(ItemType, 2);
}

TEST_F(LootScreenTest, TakeUntilThePileIsEmpty) {
  WriteFile("Loot.txt", "A.1.1.1.1.\nB.2.2.2.2.\nC.7.100.3.\n");
  // Two lines left after the first take; the last one ends the screen.
  Run("3\n1\n1\n");
  EXPECT_EQ(ReadFile("Inventory.txt"), "Mine.1.1.1.1.\nC.7.100.3.\nA.1.1.1.1.\nB.2.2.2.2.\n");
  EXPECT_EQ(ReadFile("Loot.txt"), "");
}

TEST_F(LootScreenTest, AOneLinePileEndsAfterOneChoice) {
  struct Case {
    const char* input;
    const char* loot_after;
  };
  for (const Case& c : {Case{"0\n", "Only.9.1.\n"}, Case{"1\n", ""}}) {
    // A line of no known kind moves exactly as it is.
    WriteFile("Loot.txt", "Only.9.1.\n");
    WriteFile("Inventory.txt", "");
    const std::string out = Run(c.input);
    EXPECT_EQ(ReadFile("Loot.txt"), c.loot_after) << c.input;
    // The line must be in exactly one of the two files, whichever answer was given.
    EXPECT_EQ(ReadFile("Inventory.txt"), std::string(c.loot_after).empty() ? "Only.9.1.\n" : "") << c.input;
    size_t first = out.find("0) Exit");
    EXPECT_EQ(out.find("0) Exit", first + 1), std::string::npos) << c.input;
  }
}

TEST_F(LootScreenTest, ChoiceErrorLineSaysOneAlthoughZeroIsTaken) {
  WriteFile("Loot.txt", "A.9.1.\nB.9.2.\nC.9.3.\n");
  // A number out of range gets the error line here, unlike at the inventory's page prompt. The
  // words cost one error, not three, because the rest of their line is dropped.
  const std::string out = Run("4\nloot it all\n-1\n0\n");
  size_t at = out.find("[ERROR: PLEASE ENTER BETWEEN 1 AND 3]\n");
  int errors = 0;
  for (; at != std::string::npos; at = out.find("[ERROR: PLEASE ENTER BETWEEN 1 AND 3]\n", at + 1)) ++errors;
  EXPECT_EQ(errors, 3);
  EXPECT_EQ(ReadFile("Loot.txt"), "A.9.1.\nB.9.2.\nC.9.3.\n");
}

// Food, weapons and armor show their stats after the value; the other kinds show the value alone,
// even where their lines hold more numbers, as Ashroot's does.
TEST_F(LootScreenTest, AppraisalShowsValueAndStats) {
  Appraisal = 1;
  WriteFile("Loot.txt",
            "Dried Meat.1.5.10.2.\n"
            "Iron Sword.2.40.12.30.\n"
            "Cloth.3.5.0.10.6.Boiled. Clean.\n"
            "Vest.4.15.40.2.0.\n"
            "Ledger.5.20.Ledger.3.\n"
            "Ashroot.6.12.4.10.\n"
            "Green Vial.7.100.1.\n");
  const std::string out = Run("0\n");
  EXPECT_NE(out.find("1) Dried Meat [$5 Value] [10 Hp] [2 Rads]\n"
                     "2) Iron Sword [$40 Value] [12 Dmg] [30 Dura]\n"
                     "3) Cloth [$5 Value]\n"
                     "4) Vest [$15 Value] [40 Dura] [2 Mag] [0 effect]\n"
                     "5) Ledger [$20 Value]\n"
                     "6) Ashroot [$12 Value]\n"
                     "7) Green Vial [$100 Value]\n"),
            std::string::npos)
      << out;
}

// A missing last dot is added and \r\n becomes \n, while the dots inside Cloth's description stay
// and gain no extra one.
TEST_F(LootScreenTest, MovedLinesAreRebuiltInTheirKindsForm) {
  struct Case {
    const char* loot;
    const char* arrives;
  };
  for (const Case& c : {
           Case{"Iron Sword.2.40.12.30.", "Iron Sword.2.40.12.30."},
           Case{"Jerky.1.6.30.4", "Jerky.1.6.30.4."},
           Case{"Cloth.3.5.0.10.6.Boiled. Clean.", "Cloth.3.5.0.10.6.Boiled. Clean."},
           Case{"Vest.4.15.40.2.0", "Vest.4.15.40.2.0."},
           Case{"Green Vial.7.100.1", "Green Vial.7.100.1."},
       }) {
    WriteFile("Loot.txt", std::string(c.loot) + "\r\n");
    WriteFile("Inventory.txt", "");
    Run("1\n");
    EXPECT_EQ(ReadFile("Inventory.txt"), std::string(c.arrives) + "\n") << c.loot;
  }
}

TEST_F(LootScreenTest, AnOwnedBookKeepsOneDotAfterItsOwnerThroughEveryMove) {
  // As the loot roll writes it, and as a move has written it since.
  for (const char* loot : {"Worn 'Ash'.5.20.Ash.11.Mara", "Worn 'Ash'.5.20.Ash.11.Mara."}) {
    WriteFile("Loot.txt", std::string(loot) + "\n");
    WriteFile("Inventory.txt", "");
    // Repeated moves would show a dot that piles up: an owner read back as "Mara." and written
    // with another dot would grow by one each time.
    for (int move = 0; move < 3; ++move) {
      Run("1\n");
      const std::string moved = ReadFile("Inventory.txt");
      EXPECT_EQ(moved, "Worn 'Ash'.5.20.Ash.11.Mara.\n") << loot << " move " << move;
      // Back onto the pile for the next move.
      WriteFile("Loot.txt", moved);
      WriteFile("Inventory.txt", "");
    }
  }
}

TEST_F(LootScreenTest, ATakeThatCannotBeSavedLeavesBothFiles) {
  WriteFile("Loot.txt", "A.9.1.\nB.9.2.\n");
  PlayerClose = 1;
  SetItemFileRenameForTests(FailingRename);
  // The failed take leaves two lines on the pile, so the screen asks again and needs the 0 to end.
  const std::string out = Run("1\n0\n");
  EXPECT_NE(out.find("ERROR SAVING INVENTORY"), std::string::npos);
  EXPECT_EQ(ReadFile("Loot.txt"), "A.9.1.\nB.9.2.\n");
  EXPECT_EQ(ReadFile("Inventory.txt"), "Mine.1.1.1.1.\n");
  EXPECT_EQ(PlayerClose, 1);
}

// A pile rolled on a full disk cannot be written: the last one is neither
// offered on the loot screen nor sold by a merchant in its place.
TEST_F(LootScreenTest, APileThatCouldNotBeWrittenLeavesNoStalePile) {
  const std::string stale = "Last Pile Knife.2.30.9.20.\n";
  MerchantName = "Odda the Trader";
  MerchantMulti = 1.0f;
  for (bool merchant : {false, true}) {
    SCOPED_TRACE(merchant ? "merchant" : "loot screen");
    WriteFile("Loot.txt", stale);
    LootType = 1;
    LootQuant = 2;
    // No room while the pile is rolled makes its write fail; the limit is lifted again before the
    // screens run.
    platform::SetDiskRoomForTests(0);
    GenerateLoot();
    platform::SetDiskRoomForTests(-1);
    EXPECT_TRUE(test::Shows(TakeOutput(), "ERROR WRITING LOOT\nPress any key to continue . . . \n"));
    // Answer 1 would pick the old knife if it were still offered, so the unchanged Inventory.txt
    // below shows that it was not.
    SetInput("1\n0\n");
    if (merchant) {
      TradeInventory();
    } else {
      LootInventory();
    }
    const std::string out = TakeOutput();
    EXPECT_FALSE(test::Shows(out, "Last Pile Knife")) << out;
    EXPECT_EQ(ReadFile("Inventory.txt"), "Mine.1.1.1.1.\n");
    if (merchant) {
      EXPECT_TRUE(test::Shows(out, "Odda the Trader has no stock\n")) << out;
    }
  }
}

}  // namespace
}  // namespace vh
