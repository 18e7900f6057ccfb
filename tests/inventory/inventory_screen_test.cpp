/*
 * Drives Inventory() with scripted console answers and checks the text it prints, in places also
 * the globals it leaves behind. A test writes Inventory.txt, queues with SetInput the answers the
 * screens will ask for, calls Inventory() and collects the text with TakeOutput(), which also
 * empties it for the next run. The script has to reach the 0 that leaves the list, because input
 * that runs out throws platform::InputEnded. With InventoryQuit set to 1 beforehand the call
 * belongs to a battle turn and ends after one item screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "platform/input.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class InventoryScreenTest : public test::GameTest {
 protected:
  // n lines named Item1 .. Itemn, of no known kind, so each is listed by its
  // name alone.
  void WriteNumberedInventory(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) text += "Item" + std::to_string(k) + ".9.1.\n";
    WriteFile("Inventory.txt", text);
  }
  // Resumes one character past each hit, so overlapping matches count too: "aa" is found twice in
  // "aaa".
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

// Neighbouring values pin the band edges: food goes from common to uncommon between 49 and 50 in
// its third number, weapons between 249 and 250. Scrawl, of kind 9, gets neither category nor
// rarity.
TEST_F(InventoryScreenTest, ListsCategoriesAndRarityOnTheirBands) {
  AsciiGone = 1;
  WriteFile("Inventory.txt",
            "Gruel.1.2.49.0.\n"
            "Stew.1.2.50.0.\n"
            "Pipe.2.5.249.20.\n"
            "Spike.2.5.250.20.\n"
            "Godhand.2.5.25000.20.\n"
            "Salve.3.5.0.1000.6.Thick paste. Smells of tar.\n"
            "Kit.3.5.0.10.2.Needles and wire\n"
            "Nugget.3.700.0.1.0.Shiny\n"
            "Vest.4.15.40.2.0.\n"
            "Ledger.5.20.Ledger.3.\n"
            "Ashroot.6.12.4.10.\n"
            "Green Vial.7.100.1.\n"
            "Scrawl.9.1.\n");
  SetInput("0\n");
  Inventory();
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("1) Gruel (Food)(common)\n"
                     "2) Stew (Food)(uncommon)\n"
                     "3) Pipe (Weapon)(common)\n"
                     "4) Spike (Weapon)(uncommon)\n"
                     "5) Godhand (Weapon)(godly rare)\n"
                     "6) Salve (Misc)(very rare)\n"
                     "7) Kit (Misc)(very uncommon)\n"
                     "8) Nugget (Misc)(very uncommon)\n"
                     "9) Vest (Armor)(very common)\n"
                     "10) Ledger (Book)(rare)\n"
                     "11) Ashroot (Plant)(common)\n"
                     "12) Green Vial (Vial)(very uncommon)\n"
                     "13) Scrawl\n"
                     "\n"
                     " 0] EXIT\n"),
            std::string::npos)
      << out;
}

// The two globals keep what was worked out for the line listed last, so the inventory holds a
// single line. The category text starts with its own blank, which separates it from the name in
// the list.
TEST_F(InventoryScreenTest, RarityPicksTheConsoleColour) {
  WriteFile("Inventory.txt", "Godhand.2.5.25000.20.\n");
  SetInput("0\n");
  Inventory();
  EXPECT_EQ(ItemColour, 8);
  EXPECT_EQ(ItemCategory, " (Weapon)(godly rare)");
}

// The page choices are numbered one and two past the last line, so with no lines they are 1 and 2.
// Neither is offered, yet both are accepted and draw the list again: one first drawing plus two
// gives 3 EXIT lines.
TEST_F(InventoryScreenTest, EmptyInventoryOffersOnlyExit) {
  WriteFile("Inventory.txt", "");
  SetInput("1\n2\n0\n");
  Inventory();
  const std::string out = TakeOutput();
  EXPECT_EQ(Count(out, " 0] EXIT\n"), 3);
  EXPECT_EQ(out.find("NEXT PAGE"), std::string::npos);
  EXPECT_EQ(out.find("PREV PAGE"), std::string::npos);
}

// A full page offers NEXT PAGE even when no sixteenth line follows.
TEST_F(InventoryScreenTest, FifteenLinesGiveAnEmptySecondPage) {
  WriteNumberedInventory(15);
  SetInput("16\n15\n0\n");
  Inventory();
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("15) Item15"), std::string::npos);
  EXPECT_NE(out.find(" 0] EXIT\n16] NEXT PAGE\n"), std::string::npos);
  // The second page: no entries, PREV PAGE numbered 17; 15 opens line 15.
  EXPECT_NE(out.find("\n\n 0] EXIT\n17] PREV PAGE\n"), std::string::npos);
  EXPECT_NE(out.find(" - Item15\n"), std::string::npos);
}

TEST_F(InventoryScreenTest, PagesMoveByFifteen) {
  WriteNumberedInventory(20);
  // Next page, 21 (past the last line) redraws, 22 goes back, 0 leaves.
  SetInput("16\n21\n22\n0\n");
  Inventory();
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("16) Item16"), std::string::npos);
  EXPECT_NE(out.find("20) Item20\n\n 0] EXIT\n22] PREV PAGE\n"), std::string::npos);
  // The first page is drawn at the start and again after 22; the second is drawn after 16 and
  // again after 21. Hence two of each.
  EXPECT_EQ(Count(out, "15) Item15"), 2);
  EXPECT_EQ(Count(out, "16) Item16"), 2);
}

TEST_F(InventoryScreenTest, PagePromptPassesOverNumbersOutOfRange) {
  WriteNumberedInventory(20);
  // On the full first page 0 to 17 are taken: 99 and -3 are passed over in
  // silence, letters get the error line and lose the rest of their line.
  SetInput("99\n-3\nabc 5\n0\n");
  Inventory();
  const std::string out = TakeOutput();
  EXPECT_EQ(Count(out, "[ERROR: PLEASE ENTER BETWEEN 0 AND 17]"), 1);
  EXPECT_EQ(Count(out, " 0] EXIT"), 1);
}

TEST_F(InventoryScreenTest, CountsLineAndBanner) {
  WriteFile("Inventory.txt", "");
  Lockpicks = 3;
  Scrap = 12;
  SetInput("0\n");
  Inventory();
  std::string out = TakeOutput();
  EXPECT_NE(out.find("#####"), std::string::npos);
  EXPECT_NE(out.find("[Lockpicks (3)] [Scrap (12)] \n" + std::string(78, '-') + "\n"), std::string::npos);

  // Setting AsciiGone removes the rule of dashes as well as the banner, so blank lines follow the
  // counts directly.
  AsciiGone = 1;
  SetInput("0\n");
  Inventory();
  out = TakeOutput();
  EXPECT_EQ(out.find("#####"), std::string::npos);
  EXPECT_NE(out.find("[Lockpicks (3)] [Scrap (12)] \n\n\n 0] EXIT"), std::string::npos);
}

TEST_F(InventoryScreenTest, BannerRowsAreSixtyWide) {
  WriteFile("Inventory.txt", "");
  SetInput("0\n");
  Inventory();
  const std::string out = TakeOutput();
  size_t start = out.find('#');
  // Backs up to the start of the line holding the first #, as a row may begin with other
  // characters. If no line break comes before it, rfind gives npos, and adding 1 wraps to 0, the
  // start of the text.
  start = out.rfind('\n', start) + 1;
  for (int row = 0; row < 7; ++row) {
    size_t end = out.find('\n', start);
    EXPECT_EQ(end - start, 60u) << "row " << row;
    start = end + 1;
  }
  // After seven rows start must sit on the rule, 78 dashes and a line break, so an eighth row
  // would fail here.
  EXPECT_EQ(out.substr(start, 79), std::string(78, '-') + "\n");
}

TEST_F(InventoryScreenTest, MissingInventoryOffersOnlyExit) {
  // Unlike an empty file, a missing one leaves 0 as the sole accepted answer, so both 5 and x get
  // the error line.
  std::filesystem::remove(dir_ / "Inventory.txt");
  SetInput("5\nx\n0\n");
  Inventory();
  const std::string out = TakeOutput();
  EXPECT_NE(out.find("ERROR LOADING INVENTORY\n"), std::string::npos);
  EXPECT_NE(out.find("\n\n\n 0] EXIT\n"), std::string::npos);
  EXPECT_EQ(Count(out, "[ERROR: PLEASE ENTER 0]"), 2);
}

TEST_F(InventoryScreenTest, ItemScreenFrame) {
  WriteFile("Inventory.txt", "Odd Thing.9.1.\n");
  player_Hp = 80;
  Rads = 7;
  SetInput("1\n0\n");
  Inventory();
  const std::string out = TakeOutput();
  EXPECT_NE(out.find(std::string(78, '-') + "\nHealth             : 80/100 (7 Rads)\n" + std::string(78, '-') +
                     "\n - Odd Thing\n"),
            std::string::npos);
}

TEST_F(InventoryScreenTest, BattleTurnInventoryClosesAfterOneItemScreen) {
  WriteFile("Inventory.txt", "Vest.4.15.40.2.0.\nVest.4.15.40.2.0.\n");
  InventoryQuit = 1;
  // "0) Back" on the armor screen still ends the turn's inventory.
  SetInput("1\n0\n7\n");
  Inventory();
  EXPECT_EQ(InventoryQuit, 0);
  // The 7 is a marker: a list shown again would have read it as its answer.
  int next = 0;
  ASSERT_TRUE(platform::ReadInt(next));  // the list was not shown again
  EXPECT_EQ(next, 7);
}

TEST_F(InventoryScreenTest, PageChangesDoNotEndABattleTurn) {
  WriteNumberedInventory(16);
  InventoryQuit = 1;
  // On the first page 16 turns the page although a sixteenth line exists; on the second, 18 (16
  // lines plus 2) goes back. That makes three drawings, all with the battle flag set.
  SetInput("16\n18\n0\n");
  Inventory();
  EXPECT_EQ(InventoryQuit, 0);
  EXPECT_EQ(Count(TakeOutput(), " 0] EXIT"), 3);
}

// A flag left at 1 would make the next Inventory() call close after one item screen, so it must be
// cleared even when an exception ends the call.
TEST_F(InventoryScreenTest, LifeEndingInsideTheInventoryClearsTheBattleFlag) {
  WriteNumberedInventory(2);
  InventoryQuit = 1;
  SetInput("");  // input ends at the page prompt
  EXPECT_THROW(Inventory(), platform::InputEnded);
  EXPECT_EQ(InventoryQuit, 0);
}

}  // namespace
}  // namespace vh
