/*
 * Checks the text-console layer: which colour a role gives for the game state, what the banners
 * and separators print, and how typed lines become choices. The cases set the game's globals
 * directly, script the keyboard with SetInput, call one function and compare the text attribute or
 * the text that TakeOutput hands back. Random colours are checked by seeding the generator,
 * drawing the expected numbers, then seeding it again so that the code under test meets the same
 * sequence.
 */
#include "core/screens.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/banner.h"
#include "core/state.h"
#include "inventory/state.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/random.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class ScreensTest : public test::GameTest {};

// The value must differ from every expected colour in the table, otherwise a call that changed
// nothing would look like one that set it.
constexpr int kBefore = 1;  // the colour set before each call; no fixed role gives it
constexpr int kSame = kBefore;

TEST_F(ScreensTest, ColourRoles) {
  // Each row sets only the value its role depends on and leaves the others at 0. The rows sit on
  // both sides of a threshold: weapon damage 24999 still gives 11 and 25000 gives 15, while health
  // 26 of 100 gives 4 and 25 gives 12.
  struct Case { int role; int weapon; int hp; int hp_max; int level; int rarity; int rads; int expected; };
  const Case cases[] = {
      {1, 9, 0, 0, 0, 0, 0, kSame}, {1, 10, 0, 0, 0, 0, 0, 8}, {1, 250, 0, 0, 0, 0, 0, 2},
      {1, 500, 0, 0, 0, 0, 0, 10}, {1, 1000, 0, 0, 0, 0, 0, 5}, {1, 2500, 0, 0, 0, 0, 0, 13},
      {1, 5000, 0, 0, 0, 0, 0, 3}, {1, 10000, 0, 0, 0, 0, 0, 11}, {1, 24999, 0, 0, 0, 0, 0, 11},
      {1, 25000, 0, 0, 0, 0, 0, 15},
      {2, 0, 0, 0, 0, 0, 0, 11},
      {3, 0, 100, 100, 0, 0, 0, 10}, {3, 0, 50, 100, 0, 0, 0, 2}, {3, 0, 49, 100, 0, 0, 0, 4},
      {3, 0, 26, 100, 0, 0, 0, 4}, {3, 0, 25, 100, 0, 0, 0, 12}, {3, 0, 1, 1, 0, 0, 0, 10},
      {3, 0, 0, 1, 0, 0, 0, 2},
      {4, 0, 0, 0, 0, 0, 0, 8}, {5, 0, 0, 0, 0, 0, 0, 7},
      {6, 0, 0, 0, 0, 0, 0, kSame}, {6, 0, 0, 0, 1, 0, 0, 10}, {6, 0, 0, 0, 2, 0, 0, 10},
      {6, 0, 0, 0, 3, 0, 0, 2}, {6, 0, 0, 0, 4, 0, 0, 14}, {6, 0, 0, 0, 5, 0, 0, 6},
      {6, 0, 0, 0, 6, 0, 0, 12}, {6, 0, 0, 0, 7, 0, 0, 12}, {6, 0, 0, 0, 8, 0, 0, 4},
      {6, 0, 0, 0, 9, 0, 0, 15}, {6, 0, 0, 0, 10, 0, 0, 15}, {6, 0, 0, 0, 11, 0, 0, kSame},
      {7, 0, 0, 0, 0, 0, 0, 15}, {8, 0, 0, 0, 0, 0, 0, 12}, {9, 0, 0, 0, 0, 0, 0, 14},
      {11, 0, 0, 0, 0, 0, 0, 7}, {11, 0, 0, 0, 0, 1, 0, 8}, {11, 0, 0, 0, 0, 2, 0, 2},
      {11, 0, 0, 0, 0, 3, 0, 10}, {11, 0, 0, 0, 0, 4, 0, 5}, {11, 0, 0, 0, 0, 5, 0, 13},
      {11, 0, 0, 0, 0, 6, 0, 3}, {11, 0, 0, 0, 0, 7, 0, 11}, {11, 0, 0, 0, 0, 8, 0, 15},
      {11, 0, 0, 0, 0, 9, 0, kSame}, {11, 0, 0, 0, 0, -1, 0, kSame},
      {12, 0, 0, 0, 0, 0, 0, 7}, {12, 0, 0, 0, 0, 0, 49, 7}, {12, 0, 0, 0, 0, 0, 50, 8},
      {12, 0, 0, 0, 0, 0, 100, 6}, {12, 0, 0, 0, 0, 0, 250, 4}, {12, 0, 0, 0, 0, 0, 500, 12},
      {12, 0, 0, 0, 0, 0, 1000, 15},
      {0, 0, 0, 0, 0, 0, 0, kSame}, {13, 0, 0, 0, 0, 0, 0, kSame},
  };
  for (const Case& c : cases) {
    pWeaponDamage = c.weapon, player_Hp = c.hp, player_Hp_Max = c.hp_max, RegionLevel = c.level;
    ItemColour = c.rarity, Rads = c.rads;
    // Without this reset the colour of the previous row would remain, and the kSame rows could not
    // show that the call left it alone.
    platform::SetTextAttribute(kBefore);
    SetColour(c.role);
    EXPECT_EQ(platform::TextAttribute(), c.expected)
        << "role " << c.role << " weapon " << c.weapon << " hp " << c.hp << "/" << c.hp_max << " level " << c.level
        << " rarity " << c.rarity << " rads " << c.rads;
    // The role is recorded even where the colour stays as it was, as with roles 0 and 13.
    EXPECT_EQ(ColourReason, c.role);
  }
  EXPECT_EQ(TakeOutput(), "");  // colours print nothing on a plain console
}

TEST_F(ScreensTest, RandomColourRoleRollsFifteen) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Seed(seed);
    const int expected = platform::Rand() % 15 + 1;
    // Seeding again rewinds the generator, so SetColour draws the number just used for the
    // expectation. A draw of 31 would give 31 % 15 = 1, thus colour 2, with the zero-based 1 left
    // in Randomiser.
    Seed(seed);
    SetColour(kRoleRandom);
    EXPECT_EQ(platform::TextAttribute(), expected);
    EXPECT_EQ(Randomiser, expected - 1);
  }
}

TEST_F(ScreensTest, AllColourWinsOverRolesAndDrugs) {
  AllColor = 9;
  Drugged = 1;
  // 1234 lies outside the 0 to 14 a colour roll can leave, so a roll would show.
  Randomiser = 1234;
  for (int role = 0; role <= 13; ++role) {
    platform::SetTextAttribute(kBefore);
    SetColour(role);
    EXPECT_EQ(platform::TextAttribute(), 9) << "role " << role;
  }
  EXPECT_EQ(Randomiser, 1234);  // no colour was rolled
  AllColor = 16;                // beyond the attributes: nothing changes
  platform::SetTextAttribute(kBefore);
  SetColour(kRoleNormal);
  EXPECT_EQ(platform::TextAttribute(), kBefore);
}

TEST_F(ScreensTest, DruggedEveryCallRollsANewColour) {
  Drugged = 1;
  Seed(5);
  std::vector<int> expected;
  // One draw is expected for each call. A call that drew twice, or not at all, would shift the
  // later colours against this list.
  for (int n = 0; n < 6; ++n) expected.push_back(platform::Rand() % 15 + 1);
  Seed(5);
  for (int n = 0; n < 6; ++n) {
    SetColour(n % 2 == 0 ? kRoleNormal : kRoleBanner);
    EXPECT_EQ(platform::TextAttribute(), expected[static_cast<size_t>(n)]);
  }
}

TEST_F(ScreensTest, TitleBannerIsSevenRowsOf66) {
  ASSERT_EQ(TitleBanner().size(), 7u);
  for (const std::string& row : TitleBanner()) {
    EXPECT_EQ(row.size(), 66u);
    EXPECT_EQ(row.find_first_not_of("# "), std::string::npos);
  }
  ASSERT_EQ(GameOverBanner().size(), 7u);
  for (const std::string& row : GameOverBanner()) EXPECT_EQ(row.size(), 61u);
  Title();
  std::string expected;
  for (const std::string& row : TitleBanner()) expected += row + "\n";
  EXPECT_EQ(TakeOutput(), expected);
  EXPECT_EQ(platform::TextAttribute(), 7);
  AsciiGone = 1;
  Title();
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(ScreensTest, NumberPromptsUseTheSiteErrorLine) {
  // Four lines are refused, each with one error line: 5 is out of range, abc has no digits,
  // 99999999999 does not fit an int and a lone minus has no number. Only the 1 is returned.
  SetInput("5\nabc\n99999999999\n-\n1\n");
  EXPECT_EQ(NumberPrompt(0, 1, "[ERROR: PLEASE ENTER EITHER 0 OR 1]"), 1);
  EXPECT_EQ(TakeOutput(),
            "[ERROR: PLEASE ENTER EITHER 0 OR 1]\n[ERROR: PLEASE ENTER EITHER 0 OR 1]\n"
            "[ERROR: PLEASE ENTER EITHER 0 OR 1]\n[ERROR: PLEASE ENTER EITHER 0 OR 1]\n");
  EXPECT_EQ(BetweenError(0, 167), "[ERROR: PLEASE ENTER BETWEEN 0 AND 167]");
}

TEST_F(ScreensTest, LineChoiceTakesTheLeadingInteger) {
  // The result tells whether the line began with an integer, after optional blanks; the integer
  // itself arrives in Randomiser. Text after it is dropped, so "3abc" counts as 3, but "x3" is no
  // number.
  struct Case { const char* typed; bool number; int value; };
  for (auto [typed, number, value] : {Case{"3abc\n", true, 3}, Case{"   12\n", true, 12}, Case{"-4\n", true, -4},
                                      Case{"abc\n", false, 0}, Case{"\n", false, 0}, Case{"x3\n", false, 0},
                                      Case{"99999999999\n", false, 0}}) {
    Randomiser = 0;
    SetInput(typed);
    EXPECT_EQ(LineChoice(), number) << typed;
    EXPECT_EQ(Randomiser, value) << typed;
  }
}

TEST_F(ScreensTest, WaitsAndWholeLines) {
  // The Enter wait after a number prompt ends on the pending line break.
  SetInput("2\n Ash  Bone \nrest");
  // The prompt takes the 2 and leaves its line break for the wait. If that break stayed unread,
  // ReadWholeLine would return an empty line instead of the name with its blanks.
  EXPECT_EQ(NumberPrompt(1, 2), 2);
  EnterWait();
  EXPECT_EQ(ReadWholeLine(), " Ash  Bone ");
  // The key wait without a keyboard prints its request and takes no input.
  KeyWait();
  EXPECT_EQ(TakeOutput(), "Press any key to continue . . . \n");
  EXPECT_EQ(ReadWholeLine(), "rest");
}

TEST_F(ScreensTest, EndOfInputEndsEveryReadWithoutRepeating) {
  struct Case { const char* name; const char* typed; std::function<void()> read; };
  const std::vector<Case> cases = {
      {"number prompt", "x", [] { NumberPrompt(1, 2); }},
      {"number prompt", "", [] { NumberPrompt(1, 2); }},
      {"line choice", "", [] { LineChoice(); }},
      {"whole line", "", [] { ReadWholeLine(); }},
      {"Enter wait", "", [] { EnterWait(); }},
  };
  for (const auto& [name, typed, read] : cases) {
    // The input runs out at once or after one bad character. The read has to leave by exception,
    // since asking again could not bring an answer and would loop.
    SetInput(typed);
    EXPECT_THROW(read(), platform::InputEnded) << name;
    const std::string out = TakeOutput();
    size_t errors = 0;
    for (size_t at = out.find("[ERROR"); at != std::string::npos; at = out.find("[ERROR", at + 1)) ++errors;
    // One complaint about the "x" is allowed before the end is noticed; a second would mean the
    // prompt went round again.
    EXPECT_LE(errors, 1u) << name;
  }
}

TEST_F(ScreensTest, ClearSeparatorsAndNotes) {
  Cls();
  Separator();
  Note("+1 Str");
  EXPECT_EQ(TakeOutput(), "\f\n" + std::string(78, '-') + "\n[+1 Str]\n");
  EXPECT_EQ(Dashes(66), std::string(66, '-'));
}

}  // namespace
}  // namespace vh
