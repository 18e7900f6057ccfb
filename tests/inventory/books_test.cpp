/*
 * Checks reading and dropping books from the inventory. A test writes a book text and an inventory
 * line that points to it, types its way through the list and the item screen, and then looks at
 * the printed pages and at what is left in Inventory.txt. The condition number at the end of a
 * book's line decides which lines are legible, what notes are shown and whether the book survives
 * the reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "inventory/item_screen_fixture.h"
#include "items/state.h"

namespace vh {
namespace {

// A book's line holds its name, the kind 5, its value, the title that names the text file and its
// condition; condition 11 is followed by an owner's name.
class BookTest : public test::ItemScreenTest {
 protected:
  // A book text of n lines "Line 1" .. "Line n", ending with a line break.
  void WriteBook(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) text += "Line " + std::to_string(k) + "\n";
    WriteFile("Items/Books/Ash Psalms.txt", text);
  }
  // What the reader showed, one entry a screen (split at each clear), each
  // screen as its lines; the key wait's request ends a screen.
  static std::vector<std::vector<std::string>> ReaderScreens(const std::string& out) {
    std::vector<std::vector<std::string>> screens;
    // A form feed and a line break mark each cleared screen. The first two belong to the list and
    // the item screen, so the third opens the first page. The output must therefore come from a
    // run that got as far as reading.
    size_t at = out.find("\f\n");
    // Skip the clears of the inventory's list and item screen.
    at = out.find("\f\n", at + 2);
    at = out.find("\f\n", at + 2);
    while (at != std::string::npos) {
      const size_t next = out.find("\f\n", at + 2);
      // Takes what lies between two marks without the marks themselves: with marks at 10 and 50
      // that is the 38 characters from 12 to 49.
      const std::string screen = out.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
      std::vector<std::string> lines;
      size_t from = 1;  // each screen opens with a line break
      for (;;) {
        const size_t end = screen.find('\n', from);
        if (end == std::string::npos) break;
        const std::string one = screen.substr(from, end - from);
        // rfind from position 0 matches just at the start of the line, so a book line that merely
        // contains these words would not end the page.
        if (one.rfind("Press any key", 0) == 0) break;
        lines.push_back(one);
        from = end + 1;
      }
      screens.push_back(lines);
      at = next;
      // A screen without a key wait is no longer the reader's, but it has been added by now. The
      // result can thus hold one entry more than there are pages, which is why the tests ask for a
      // minimum number of screens.
      if (screen.find("Press any key") == std::string::npos) break;
      // The last screen of the reader ends the reading.
      if (next == std::string::npos) break;
    }
    return screens;
  }
};

TEST_F(BookTest, ThePlainPagerShowsSixteenThenFifteenLines) {
  WriteBook(40);
  WriteFile("Inventory.txt", "Ash Psalms.5.20.Ash Psalms.0.\n");
  // The first 1 chooses the book, the second reads it and the 0 leaves the inventory.
  const std::string out = Run("1\n1\n0\n");
  const auto screens = ReaderScreens(out);
  ASSERT_GE(screens.size(), 3u) << out;
  EXPECT_EQ(screens[0].size(), 16u);
  EXPECT_EQ(screens[0].front(), "Line 1");
  EXPECT_EQ(screens[1].size(), 15u);
  EXPECT_EQ(screens[1].front(), "Line 17");
  // 9 lines and the empty one after the final line break.
  ASSERT_EQ(screens[2].size(), 10u) << out;
  EXPECT_EQ(screens[2].front(), "Line 32");
  EXPECT_EQ(screens[2][8], "Line 40");
  EXPECT_EQ(screens[2][9], "");
  EXPECT_EQ(ReadFile("Inventory.txt"), "Ash Psalms.5.20.Ash Psalms.0.\n");
}

TEST_F(BookTest, ARuinedBookLosesTheTopLinesOfEveryScreen) {
  WriteBook(20);
  WriteFile("Inventory.txt", "Ash Psalms.5.20.Ash Psalms.3.\n");
  const std::string out = Run("1\n1\n0\n");
  const auto screens = ReaderScreens(out);
  ASSERT_GE(screens.size(), 2u) << out;
  ASSERT_EQ(screens[0].size(), 16u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(screens[0][static_cast<size_t>(k)], "-Ruined Line-");
  EXPECT_EQ(screens[0][4], "Line 5");
  EXPECT_EQ(screens[0][15], "Line 16");
  const std::vector<std::string> second = {"-Ruined Line-", "-Ruined Line-", "-Ruined Line-", "-Ruined Line-", "", "",
                                           " [You notice some of the book is missing or damaged]", ""};
  EXPECT_EQ(screens[1], second) << out;
}

TEST_F(BookTest, ConditionsBeforeAndAfterTheText) {
  struct Case {
    const char* line;
    const char* shown;
    bool kept;
  };
  WriteBook(3);
  // Conditions 13 and 15 use the book up after it is read; the other four leave the file as it
  // was.
  for (const Case& c : {
           Case{"Ash Psalms.5.20.Ash Psalms.11.Mara Vell.", "\n   this book is property of Mara Vell\nLine 1\n", true},
           Case{"Ash Psalms.5.20.Ash Psalms.12.", "\n   this book appears to be signed by the author \nLine 1\n", true},
           Case{"Ash Psalms.5.20.Ash Psalms.13.", "Line 3\n\n[The book breaks once you've finished reading it]\n",
                false},
           Case{"Ash Psalms.5.20.Ash Psalms.14.",
                "\nYou can't read the book because it is completely destroyed and unreadable\nPress", true},
           Case{"Ash Psalms.5.20.Ash Psalms.16.", "\nLine 1\nLine 2\nLine 3\n\nPress", true},
           Case{"Ash Psalms.5.20.Ash Psalms.15.",
                "-Ruined Line-\n-Ruined Line-\n\n [You notice some of the book is missing or damaged, and it breaks "
                "once you've finished readin it]\n\n",
                false},
       }) {
    // The book stands third between other items, so a removal that took the wrong line or
    // disturbed its neighbours would show.
    const std::string before = std::string("Jerky.1.6.30.4.\nPipe.2.5.4.30.\n") + c.line + "\nTin.3.4.2.0.0.Tin.\n";
    WriteFile("Inventory.txt", before);
    const std::string out = Run("3\n1\n0\n");
    EXPECT_TRUE(Has(out, c.shown)) << c.line << "\n" << out;
    EXPECT_EQ(ReadFile("Inventory.txt"),
              c.kept ? before : std::string("Jerky.1.6.30.4.\nPipe.2.5.4.30.\nTin.3.4.2.0.0.Tin.\n"))
        << c.line;
  }
  // Read after the loop, so it holds what the last row left behind; the row with condition 15 has
  // to stay last.
  EXPECT_EQ(BookEffect, 5) << "a crumbling book reads as condition 5";
}

TEST_F(BookTest, ABookWhoseTextCannotBeOpenedIsNotDestroyed) {
  // A missing text, and a title that would lead out of the book folder.
  for (const char* line : {"Lost Psalms.5.20.Lost Psalms.13.", "Sly Book.5.20.Sub/Ash Psalms.13."}) {
    // Condition 13 would normally remove the book after reading. With no text shown it must stay,
    // or the player would lose it unread.
    WriteFile("Inventory.txt", std::string(line) + "\n");
    const std::string out = Run("1\n1\n0\n");
    EXPECT_TRUE(Has(out, "ERROR LOADING INVENTORY\nPress any key")) << out;
    EXPECT_FALSE(Has(out, "[The book breaks")) << out;
    EXPECT_EQ(ReadFile("Inventory.txt"), std::string(line) + "\n");
  }
}

TEST_F(BookTest, DroppingRemovesTheBookUnread) {
  WriteBook(3);
  // A negative value is shown as $0 on the item screen.
  WriteFile("Inventory.txt", "Ash Psalms.5.-3.Ash Psalms.0.\n");
  const std::string out = Run("1\n2\n0\n");
  EXPECT_TRUE(Has(out, " - Ash Psalms\n   - Value ($0)\n\n" + std::string(78, '-') +
                           "\n1) Read it\n2) Drop it\n\n0) Back\n"))
      << out;
  EXPECT_FALSE(Has(out, "Line 1"));
  EXPECT_EQ(ReadFile("Inventory.txt"), "");
}

TEST_F(BookTest, TheVialHintBookReadsLikeAnyOther) {
  // The text has no final line break, so the key wait follows the last line directly, without the
  // empty row that WriteBook's texts produce.
  WriteFile("Items/Books/On Agent-X.txt", "Green is kind.\nBlack is not.");
  WriteFile("Inventory.txt", "On Agent-X.5.40.On Agent-X.0.\n");
  const std::string out = Run("1\n1\n0\n");
  EXPECT_TRUE(Has(out, "\nGreen is kind.\nBlack is not.\nPress any key")) << out;
}

}  // namespace
}  // namespace vh
