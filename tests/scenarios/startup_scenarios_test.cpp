// The real game from the title menu, as a player at a pipe would run it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/banner.h"
#include "core/state.h"
#include "platform/random.h"
#include "support/game_fixture.h"
#include "support/hint_book.h"
#include "support/scenario.h"

namespace vh {
namespace {

using test::Scenario;
using test::ScenarioResult;

// Matches may overlap, because each search resumes one character after the last hit: "aa" in "aaa"
// counts as 2. An empty part matches at every position and once more at the end, giving the text's
// length plus one.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The in-process state stands for a fresh process, for replaying its rolls.
class StartUpScenario : public test::GameTest {};

// Option 4 at the title is the orderly way out and gives exit code 0; input that merely runs out
// gives 2 in the tests below.
TEST_F(StartUpScenario, TitleScreenAndExit) {
  const ScenarioResult run = Scenario{.input = "4\n", .seed = 77}.Run();
  EXPECT_EQ(run.exit_code, 0) << run.transcript;
  // This has to be an ASSERT: the lines below index the first two screens, and a shorter run would
  // read past the vector.
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_EQ(run.screens[0], "");  // the title begins with a clear
  const std::string& title = run.screens[1];
  std::string banner;
  for (const std::string& row : TitleBanner()) banner += row + "\n";
  // Position 0, not just any hit, so nothing may be printed between the clear and the banner.
  EXPECT_EQ(title.find(banner), 0u) << title;
  // One greeting of the file, then the build line and the options.
  const std::string after_banner = title.substr(banner.size());
  const std::string greeting = after_banner.substr(0, after_banner.find('\n'));
  std::vector<std::string> greetings;
  {
    std::string file = ReadFile("Settings/Greetings.txt");
    // Splits the file at line breaks. The last piece has no break after it, so end is npos and the
    // oversized length is cut to what remains; a file that ends in a break adds a final empty
    // entry.
    for (size_t start = 0;;) {
      size_t end = file.find('\n', start);
      greetings.push_back(file.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  EXPECT_NE(std::find(greetings.begin(), greetings.end(), greeting), greetings.end()) << greeting;
  // The compared text starts at the break that closes the greeting, so the first "\n" ends that
  // line and the second is the blank one. Equality up to the end of the screen also rules out
  // extra output after the options.
  EXPECT_EQ(after_banner.substr(greeting.size()),
            "\n\n"
            "             (Build 0.8.6.6)\n" +
                std::string(66, '-') + "\n\n"
                "1]                     N E W     G A M E\n\n"
                "2]                     L O A D     G A M E (not implemented)\n\n"
                "3]                     O P T I O N S\n\n"
                "4]                     E X I T\n"
                "\n" +
                std::string(66, '-') + "\n");
}

// The game runs as its own process with the seed, then the same seed is set here and the rolls are
// drawn again in the same order to predict the book.
TEST_F(StartUpScenario, StartUpFilesFollowTheRolls) {
  const unsigned seed = 4242;
  const ScenarioResult run = Scenario{.input = "4\n", .seed = seed}.Run();
  ASSERT_EQ(run.exit_code, 0) << run.transcript;
  // A fresh process: the ratings are the first five rolls, then the book.
  Seed(seed);
  std::array<int, 5> ratings;
  // The remainder plus one keeps a rating in 1 to 5, so a roll of 12 gives 3. These five draws
  // must come before the book's replay, which goes on from where they leave the generator.
  for (int& rating : ratings) rating = platform::Rand() % 5 + 1;
  const test::HintBookRolls replay = test::ReplayHintBookRolls();
  EXPECT_EQ(run.File("Items/Books/On Agent-X.txt"), test::ExpectedHintBook(replay, ratings));
  EXPECT_EQ(run.File("Inventory.txt"), ReadFile("Settings/Starter Inventory.txt") + "\n");
}

TEST_F(StartUpScenario, HiddenCodeThenExit) {
  // The script has no line for the key wait. Exit code 0 instead of 2 shows that the 4 still
  // reached the title menu.
  const ScenarioResult run = Scenario{.input = "47\n4\n"}.Run();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.Shows("[Welp Edition Loaded]\nPress any key to continue . . . \n\f\n")) << run.transcript;
}

TEST_F(StartUpScenario, NewGameReachesThePlayLoop) {
  // The name, then the first region on offer and no save: the status header.
  const ScenarioResult run = Scenario{.input = "1\nAsh Bone\n1\n2\n"}.Run();
  EXPECT_EQ(run.exit_code, 2);  // the input ended inside the life, not at the title
  EXPECT_TRUE(run.Shows("- Enter your name Wastelander\n")) << run.transcript;
  EXPECT_TRUE(run.Shows("Name               : Ash Bone (LV 1 Wastelander)\n")) << run.transcript;
  // Input that ends at the title also gives code 2, so the missing build line on the last screen
  // is what proves the run was elsewhere.
  EXPECT_EQ(Count(run.screens.back(), "(Build 0.8.6.6)"), 0u) << run.screens.back();
}

TEST_F(StartUpScenario, WorldEndMarkerStopsTheStartUp) {
  const ScenarioResult run =
      Scenario{.input = "4\n", .files = {{"Settings/The Vharne.txt", "The Vharne are no more and the world now rests\n"}}}
          .Run();
  EXPECT_EQ(run.exit_code, 1);
  // The whole transcript is compared, so neither a title nor any other message may appear; the
  // missing inventory file shows the stop comes before that file is written.
  EXPECT_EQ(run.transcript,
            "The Vharne is no more... no soul lives to roam them.\nPress any key to continue . . . \n");
  EXPECT_FALSE(run.HasFile("Inventory.txt"));
}

TEST_F(StartUpScenario, OnlyTheExactMarkerOnTheFirstLineEndsTheWorld) {
  // In turn: a trailing space, lower-case letters, the marker on the second line, and an empty
  // file. Each must leave the title reachable, so the 4 exits with 0.
  for (const char* marker : {"The Vharne are no more and the world now rests \n",
                             "the vharne are no more and the world now rests\n",
                             "The world still turns\nThe Vharne are no more and the world now rests\n", ""}) {
    const ScenarioResult run = Scenario{.input = "4\n", .files = {{"Settings/The Vharne.txt", marker}}}.Run();
    EXPECT_EQ(run.exit_code, 0) << marker;
    EXPECT_TRUE(run.Shows("(Build 0.8.6.6)")) << marker;
  }
  // Windows line ends read the same.
  const ScenarioResult crlf =
      Scenario{.input = "4\n", .files = {{"Settings/The Vharne.txt", "The Vharne are no more and the world now rests\r\n"}}}
          .Run();
  EXPECT_EQ(crlf.exit_code, 1);
}

TEST_F(StartUpScenario, MissingMarkerFileIsReportedAndPlayGoesOn) {
  const ScenarioResult run = Scenario{.input = "4\n", .removed_files = {"Settings/The Vharne.txt"}}.Run();
  EXPECT_EQ(run.exit_code, 0);
  // Position 0 makes the report the very first output, ahead of the title.
  EXPECT_EQ(run.transcript.find("ERROR THE VHARNE FILE\nPress any key to continue . . . \n"), 0u) << run.transcript;
  EXPECT_TRUE(run.Shows("(Build 0.8.6.6)"));
  EXPECT_TRUE(run.HasFile("Inventory.txt"));
}

TEST_F(StartUpScenario, MissingContentFilesDoNotStopTheGame) {
  const ScenarioResult run =
      Scenario{.input = "4\n", .removed_files = {"Settings/Greetings.txt", "Settings/Starter Inventory.txt"}}.Run();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Count(run.transcript, "ERROR LOADING STARTER INVENTORY\n"), 1u);
  EXPECT_EQ(Count(run.transcript, "ERROR LOADING GREETINGS\n"), 1u);
  EXPECT_TRUE(run.Shows("(Build 0.8.6.6)"));
  // Checked apart from the content, so that an inventory file left empty is told from one never
  // created.
  EXPECT_TRUE(run.HasFile("Inventory.txt"));
  EXPECT_EQ(run.File("Inventory.txt"), "");
}

TEST_F(StartUpScenario, EndOfInputEndsTheGameAtOnce) {
  // The inputs stop at different depths, from the very first prompt to a life in developer mode,
  // and some end in the middle of a line without a break.
  for (const char* typed : {"", "1\n", "83\n", "83\n5", "1\nAsh\n", "616\n1\nAsh\n", "616\n1\nAsh\nx"}) {
    const ScenarioResult run = Scenario{.input = typed, .timeout_seconds = 10}.Run();
    EXPECT_EQ(run.exit_code, 2) << typed;
    // A prompt that kept rejecting the absent answer would repeat its error; one report is
    // tolerated, a second fails. The short time-out catches a prompt that loops without ending.
    EXPECT_LE(Count(run.transcript, "[ERROR"), 1u) << typed;
  }
}

}  // namespace
}  // namespace vh
