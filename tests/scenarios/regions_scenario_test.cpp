#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"
#include "support/text.h"

namespace vh {
namespace {

using test::CountOf;

// The first screen that shows `part`, "" when none does.
std::string ScreenWith(const test::ScenarioResult& run, const std::string& part) {
  for (const std::string& one : run.screens) {
    if (one.find(part) != std::string::npos) return one;
  }
  return "";
}

// A preview ends on its number prompt; the line break left pending makes the
// title's next line choice empty, so the title is drawn once more.
TEST(RegionsScenario, PreviewThenBackToTheTitle) {
  test::Scenario scenario;
  scenario.input = "3\n1\n1\n0\n4\n";
  scenario.seed = 7;
  const auto run = scenario.Run();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(CountOf(run.transcript, "1) Generate Another\n"), 2);
  EXPECT_EQ(CountOf(run.transcript, "(Build 0.8.6.6)"), 3);
}

// Pictures off in the options, a new character, the first region chosen and
// saved: the intro shows the words alone and the save lands in a new folder.
TEST(RegionsScenario, FirstRegionWithPicturesOffAndASave) {
  test::Scenario scenario;
  scenario.input = "3\n5\n1\nAnn\n1\n1\n";
  scenario.seed = 11;
  const auto run = scenario.Run();
  EXPECT_EQ(run.exit_code, 2);  // the input ends at the next region choice
  EXPECT_TRUE(run.Shows("regions to start in\n\n   1) "));
  const std::string intro = ScreenWith(run, "  You walk towards ");
  ASSERT_FALSE(intro.empty());
  EXPECT_EQ(intro.rfind("  You walk towards ", 0), 0u) << intro;
  EXPECT_NE(intro.find("\nWould you like to Save before entering the region?\n1) Save Game\n2) Continue\n"),
            std::string::npos);
  EXPECT_EQ(run.File("Gamesaves/Save1.txt").rfind("Ann.0.100.100.5.3.5.5.0.0.100.Wastelander.", 0), 0u);
}

TEST(RegionsScenario, IntroPictureStandsAboveTheWalkLine) {
  test::Scenario scenario;
  scenario.input = "1\nAnn\n1\n2\n";
  scenario.seed = 11;
  const auto run = scenario.Run();
  const std::string intro = ScreenWith(run, "  You walk towards ");
  ASSERT_FALSE(intro.empty());
  // At least the 8 rows of the shortest picture.
  EXPECT_GE(CountOf(intro.substr(0, intro.find("  You walk towards ")), "\n"), 8);
  EXPECT_FALSE(run.HasFile("Gamesaves/Save1.txt"));
}

}  // namespace
}  // namespace vh
