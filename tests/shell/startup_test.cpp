/*
 * Tests what happens between starting the program and playing: rolling the vial ratings, writing
 * the hint book, copying the starter items, greeting the player and running the title menu with
 * its hidden codes. Title tests feed typed lines to TitleLoop and read the captured output once
 * the input has run out. Tests of random results seed the generator, work out the expected rolls,
 * then seed it again with the same value before calling the real code. Others limit the disk room
 * to make writes fail and check what is left of the old files.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "core/banner.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/state.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/random.h"
#include "player/game_reset.h"
#include "support/game_fixture.h"
#include "support/hint_book.h"

namespace vh {
namespace {

using platform::PlayMode;

// Shares the title-loop helper; files, input, output and recorded sounds come from GameTest.
class StartUpTest : public test::GameTest {
 protected:
  // Runs the title loop on the given input until the input ends.
  std::string RunTitle(const std::string& typed) {
    SetInput(typed);
    // The loop goes back to the title after a choice, so running out of input is how a test leaves
    // it. A normal return would fail here.
    EXPECT_THROW(TitleLoop(), platform::InputEnded);
    return TakeOutput();
  }
};

TEST_F(StartUpTest, VialRatingsAreFiveRollsOfFiveInColourOrder) {
  for (unsigned seed : {1u, 7u, 1700000000u}) {
    Seed(seed);
    RollVialRatings();
    Seed(seed);
    // The braces copy the five ratings before the first Rand() call, and the loop then repeats the
    // rolls in the same order. Each rating is 1 to 5, and an extra or swapped roll in
    // RollVialRatings would break the match.
    for (int vial : {Vial1, Vial2, Vial3, Vial4, Vial5}) EXPECT_EQ(vial, platform::Rand() % 5 + 1) << "seed " << seed;
  }
}

// Every hint of every rating, in every colour's place, byte for byte; the
// author is whoever the name generator gives at that point.
TEST_F(StartUpTest, HintBookFollowsTheRatingsAndRolls) {
  // Pairs of rating and hint roll met so far; five ratings with five hints each make 25.
  std::set<std::pair<int, int>> seen;
  // Stops once the 25 pairs have been met; 400 seeds is the upper limit if some pair stays away.
  for (unsigned seed = 1; seed <= 400 && seen.size() < 25; ++seed) {
    std::array<int, 5> ratings;
    // Shifts the ratings with the seed so that each colour passes through the five values: seed 1
    // gives 2, 3, 4, 5, 1 and seed 2 gives 3, 4, 5, 1, 2.
    for (int c = 0; c < 5; ++c) ratings[static_cast<size_t>(c)] = static_cast<int>((seed + c) % 5) + 1;
    ResetToStart();
    Seed(seed);
    // The replay and the real call both start from a reset game and the same seed, so the replay's
    // rolls are those the book must use.
    const test::HintBookRolls replay = test::ReplayHintBookRolls();
    ResetToStart();
    Vial1 = ratings[0], Vial2 = ratings[1], Vial3 = ratings[2], Vial4 = ratings[3], Vial5 = ratings[4];
    WriteFile("Items/Books/On Agent-X.txt", "an old book that must go\n");
    Seed(seed);
    WriteVialHintBook();
    ASSERT_EQ(ReadFile("Items/Books/On Agent-X.txt"), test::ExpectedHintBook(replay, ratings)) << "seed " << seed;
    for (int c = 0; c < 5; ++c) seen.insert({ratings[static_cast<size_t>(c)], replay.rolls[static_cast<size_t>(c)]});
  }
  // Fails if the seeds ran out with a hint still untested, even though each book compared was
  // right.
  EXPECT_EQ(seen.size(), 25u);
}

TEST_F(StartUpTest, StarterItemsAreCopiedLineByLine) {
  struct Case { std::string starter; std::string inventory; };
  // Each line read is written back with a plain line break, so a missing final one is added and
  // "\r\n" becomes "\n". An empty file counts as one empty line.
  for (const auto& [starter, inventory] : {
           Case{"Rusted Shiv.2.6.4.30.\nTin of Beans.1.4.12.1.", "Rusted Shiv.2.6.4.30.\nTin of Beans.1.4.12.1.\n"},
           Case{"Rusted Shiv.2.6.4.30.\n", "Rusted Shiv.2.6.4.30.\n\n"},  // a final line break copies an empty line
           Case{"", "\n"},
           Case{"Rag.3.1.0.2.0.Grey\r\nCup.3.1.0.1.0.Tin", "Rag.3.1.0.2.0.Grey\nCup.3.1.0.1.0.Tin\n"},
       }) {
    WriteFile("Settings/Starter Inventory.txt", starter);
    // Old contents show that the copy replaces the inventory instead of adding to it.
    WriteFile("Inventory.txt", "Old Junk.3.1.0.1.0.left from the last life\n");
    CopyStarterInventory();
    EXPECT_EQ(ReadFile("Inventory.txt"), inventory);
    EXPECT_EQ(TakeOutput(), "");
  }
}

TEST_F(StartUpTest, MissingStarterFileLeavesAnEmptyInventory) {
  WriteFile("Inventory.txt", "Old Junk.3.1.0.1.0.left from the last life\n");
  std::filesystem::remove(dir_ / "Settings/Starter Inventory.txt");
  CopyStarterInventory();
  EXPECT_EQ(TakeOutput(), "ERROR LOADING STARTER INVENTORY\nPress any key to continue . . . \n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Inventory.txt"));
  // The old items are gone even though there was nothing to copy in their place.
  EXPECT_EQ(ReadFile("Inventory.txt"), "");
}

// On a full disk the new life's files cannot be written: the player is told,
// and no file of the last life is left standing in for the new one.
TEST_F(StartUpTest, NewLifeFilesThatCannotBeWrittenLeaveNothingOfTheLastLife) {
  struct Case {
    const char* path;
    void (*write)();
    const char* error;
  };
  for (const Case& c : {Case{"Inventory.txt", &CopyStarterInventory, "ERROR SAVING INVENTORY"},
                        Case{"Items/Books/On Agent-X.txt", &WriteVialHintBook, "ERROR WRITING BOOK"}}) {
    SCOPED_TRACE(c.path);
    WriteFile(c.path, "Old Life Sword.2.6.4.30.\n");
    // Room 0 makes the write fail; -1 lifts the limit again before the next case. The old file is
    // written first, while there is still room.
    platform::SetDiskRoomForTests(0);
    c.write();
    platform::SetDiskRoomForTests(-1);
    EXPECT_EQ(TakeOutput(), std::string(c.error) + "\nPress any key to continue . . . \n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / c.path));
  }
}

// Code 58's items that cannot be written: the edition is not loaded, and
// this life's starting items stay.
TEST_F(StartUpTest, QuillibarEditionComesOnlyWithItsItems) {
  CopyStarterInventory();
  const std::string starter = ReadFile("Inventory.txt");
  // An empty starter inventory would make the later comparison pass without proving anything.
  ASSERT_NE(starter, "");
  platform::SetDiskRoomForTests(0);
  const std::string out = RunTitle("58\n");
  platform::SetDiskRoomForTests(-1);
  EXPECT_TRUE(test::Shows(out, "ERROR SAVING INVENTORY\nPress any key to continue . . . \n")) << out;
  EXPECT_FALSE(test::Shows(out, "[Quillibar Edition Loaded]"));
  EXPECT_EQ(ReadFile("Inventory.txt"), starter);
  // Loaded in full, the edition would give 1000 health and level 30. The starting 100 and 0 show
  // that the stats wait for the items to be written.
  EXPECT_EQ(player_Hp_Max, 100);
  EXPECT_EQ(player_Level, 0);
}

TEST_F(StartUpTest, GreetingIsOneRandomLine) {
  struct Case { std::string file; std::vector<std::string> lines; };
  // Lines are counted by their breaks: "Ash\nDust\n" has three, the last one empty, so the pick is
  // 0 to 2 and a pick of 2 prints just a line break.
  for (const auto& [file, lines] : {Case{"Ash\nDust\nBone", {"Ash", "Dust", "Bone"}},
                                    Case{"Ash\nDust\n", {"Ash", "Dust", ""}},  // the final line break counts
                                    Case{"", {""}}}) {
    WriteFile("Settings/Greetings.txt", file);
    for (unsigned seed = 1; seed <= 5; ++seed) {
      Seed(seed);
      // Takes the roll that Greetings will take; seeding again afterwards lets it draw the same
      // number.
      const int pick = platform::Rand() % static_cast<int>(lines.size());
      Seed(seed);
      Greetings();
      EXPECT_EQ(TakeOutput(), lines[static_cast<size_t>(pick)] + "\n") << "seed " << seed;
      EXPECT_EQ(Randomiser, pick);
      // Whatever colour the greeting used, the text attribute ends at 7.
      EXPECT_EQ(platform::TextAttribute(), 7);
    }
  }
}

TEST_F(StartUpTest, MissingGreetingsFileIsReportedOnce) {
  std::filesystem::remove(dir_ / "Settings/Greetings.txt");
  Greetings();
  EXPECT_EQ(TakeOutput(), "ERROR LOADING GREETINGS\nPress any key to continue . . . \n");
}

TEST_F(StartUpTest, TitleScreenLayout) {
  const std::string out = RunTitle("");
  std::string banner;
  for (const std::string& row : TitleBanner()) banner += row + "\n";
  // Position 0 means that nothing is printed before the clear.
  EXPECT_EQ(out.find("\f\n" + banner), 0u);
  const std::string tail =
      "\n"
      "             (Build 0.8.6.6)\n" +
      std::string(66, '-') + "\n\n"
      "1]                     N E W     G A M E\n\n"
      "2]                     L O A D     G A M E (not implemented)\n\n"
      "3]                     O P T I O N S\n\n"
      "4]                     E X I T\n"
      "\n" +
      std::string(66, '-') + "\n";
  // Both sizes are unsigned, so with a shorter output the subtraction below would wrap around and
  // substr would throw.
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  // Between the banner and the build line: one greeting of the file.
  const std::string greeting = out.substr(2 + banner.size(), out.size() - 2 - banner.size() - tail.size());
  // The added line breaks let the first and last greetings match as whole lines, not just as part
  // of a longer one.
  const std::string file = "\n" + ReadFile("Settings/Greetings.txt") + "\n";
  EXPECT_NE(file.find("\n" + greeting), std::string::npos) << greeting;
  EXPECT_EQ(std::count(greeting.begin(), greeting.end(), '\n'), 1);
}

TEST_F(StartUpTest, TitleWithoutAsciiArt) {
  AsciiGone = 1;
  const std::string out = RunTitle("");
  // The '#' character stands for the banner here: none may be left once the art is off.
  EXPECT_EQ(out.find('#'), std::string::npos);
  for (const char* caption : {"1]                     NEW GAME\n", "2]                     LOAD GAME (not implemented)\n",
                              "3]                     OPTIONS\n", "4]                     EXIT\n"}) {
    EXPECT_NE(out.find(caption), std::string::npos) << caption;
  }
}

TEST_F(StartUpTest, LinesWithoutANumberRedrawTheTitle) {
  // Blank, letters, a number too large, an unknown number: each redraws, silently.
  const std::string out = RunTitle("\nabc\n99999999999\n5\n  12x\n");
  size_t draws = 0;
  for (size_t at = out.find("(Build 0.8.6.6)"); at != std::string::npos; at = out.find("(Build 0.8.6.6)", at + 1)) {
    ++draws;
  }
  // One draw on entering, then one for each of the five typed lines.
  EXPECT_EQ(draws, 6u);
  EXPECT_EQ(out.find("ERROR"), std::string::npos);
}

TEST_F(StartUpTest, HiddenTitleCodes) {
  struct Case {
    int code;
    std::string note;  // "" for none
    std::function<bool()> effect;
  };
  // Builds a check for codes that set both health values to one number and the three stats to
  // another. It captures by value because the returned check runs long after hp and stat have
  // gone.
  auto stats = [](int hp, int stat) {
    return [=] {
      return player_Hp == hp && player_Hp_Max == hp && player_Str == stat && player_Agi == stat && player_Int == stat;
    };
  };
  const std::vector<Case> cases = {
      {47, "[Welp Edition Loaded]", stats(50, 1)},
      {58, "[Quillibar Edition Loaded]", [&] {
         // The second pair of parentheses runs the check just built.
         return stats(1000, 100)() && reqxp == 10000 && player_Level == 30 &&
                ReadFile("Inventory.txt") ==
                    "Quillibar's Trusty Pole.2.1000.1000.250.\n"
                    "Quillibar's Magic Mutant Jerky.1.100.1000.1.\n"
                    "Special Edition copy of 'Quillibar'.5.500.Quillibar.7.\n";
       }},
      {64, "[Coward Edition Loaded]", stats(300, 10)},
      {72, "[Perky Edition Loaded]", [] { return Skilled == 9; }},
      {89, "[Super Perky Edition Loaded]", [] { return Skilled == 99; }},
      {91, "[Deadman Edition Loaded]", stats(10, 1)},
      {262, "[Level 1 forever Edition Loaded]", [] { return reqxp == 999999999 && Level1forever == 1; }},
      {274, "[Morrik Edition Loaded]", [] { return MORRIK == 1; }},
      {616, "[Forced Encounter DevMode Loaded]", [] { return ForceEncounter == 1; }},
      {737, "[$$$ Edition Loaded]", [] { return player_Money == 1000000.0f; }},
      {848, "", [] { return Drugged == 1 && DruggedCount == 100000000; }},
      {4826, "[Looter Edition Loaded]", [] { return Looter == 100; }},
      {7171, "[Titan Edition Loaded]", stats(2500, 100)},
      {7319, "[$$$$ Edition Loaded]", [] { return player_Money == 100000000.0f; }},
  };
  for (const auto& [code, note, effect] : cases) {
    // Undoes the code before, whose effects could otherwise satisfy this case's check.
    ResetToStart();
    WriteFile("Inventory.txt", "Rusted Shiv.2.6.4.30.\n");
    const std::string out = RunTitle(std::to_string(code) + "\n");
    EXPECT_TRUE(effect()) << "code " << code;
    const std::string after_menu = std::string(66, '-') + "\n";
    // The same rule is also printed above the menu, so the search starts from the exit entry and
    // stops after the rule below it.
    const size_t menu_end = out.find(after_menu, out.find("4]  ")) + after_menu.size();
    // What the code printed lies between the end of the menu and the next clear, which begins the
    // redrawn title.
    const std::string between = out.substr(menu_end, out.find('\f', menu_end) - menu_end);
    // A code without a note must print nothing and must not pause for a key either.
    EXPECT_EQ(between, note.empty() ? "" : note + "\nPress any key to continue . . . \n") << "code " << code;
  }
}

TEST_F(StartUpTest, AllColourCodeAsksForTheColourUntilItFits) {
  // 0, a word and 16 are each refused and asked again; 9 fits, and the title is redrawn at once.
  const std::string out = RunTitle("83\n0\nblue\n16\n9\n");
  EXPECT_NE(out.find("[All Colour Activated, Please choose a colour to set the game (1-15)]\n"
                     "[ERROR: PLEASE ENTER BETWEEN 1 AND 15]\n"
                     "[ERROR: PLEASE ENTER BETWEEN 1 AND 15]\n"
                     "[ERROR: PLEASE ENTER BETWEEN 1 AND 15]\n\f\n"),
            std::string::npos);
  EXPECT_EQ(AllColor, 9);
  EXPECT_EQ(out.find("Press any key"), std::string::npos);
}

TEST_F(StartUpTest, NewGameAsksTheNameAndAnEmptyOneGoesBack) {
  const std::string out = RunTitle("1\n\n");
  EXPECT_NE(out.find("- Enter your name Wastelander\n"), std::string::npos);
  EXPECT_EQ(PlayerName, "");
  // Both choices that play the lockpick sound restart the menu music.
  RunTitle("2\n");
  // Two sounds for each of the two choices. The title was also drawn four times in these runs, so
  // drawing it starts no music by itself. The assertion protects the indexing below.
  ASSERT_EQ(sound_->played.size(), 4u);
  for (size_t n : {0u, 2u}) {
    EXPECT_EQ(sound_->played[n].path, "Music/Sounds/lockpick.wav");
    // The lockpick sound plays to its end before the looping menu music starts.
    EXPECT_EQ(sound_->played[n].mode, PlayMode::kSynchronous);
    EXPECT_EQ(sound_->played[n + 1].path, "Music/menu.wav");
    EXPECT_EQ(sound_->played[n + 1].mode, PlayMode::kLooping);
  }
}

TEST_F(StartUpTest, NewGameTakesTheWholeNameIntoThePlayLoop) {
  Region = 1;  // no region choice: the header comes straight away
  // The name is the whole line: the leading space and the double space inside it are kept. The
  // input then ends inside the play loop, which RunTitle expects.
  RunTitle("1\n Old Ash  Bone\n");
  EXPECT_EQ(PlayerName, " Old Ash  Bone");
}

TEST_F(StartUpTest, PlayLoopWithNoHealthLeftEndsTheLife) {
  player_Hp = 0;
  PlayerName = "Ash";
  EXPECT_THROW(PlayLoop(), LifeOver);
  // The grave is named after the player and the level, here the starting level 0.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Graveyard/Ash [Level 0].txt"));
}

}  // namespace
}  // namespace vh
