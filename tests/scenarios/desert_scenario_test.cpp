#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"
#include "support/text.h"

namespace vh {
namespace {

using test::CountOf;

// Developer mode in the first region of seed 7, a Desert of level 1: the
// empty plain and the dune use their areas, the acid pool does not, and the
// boat's scrap is counted.
TEST(DesertScenario, DeveloperModeWalksThroughTheDesert) {
  test::Scenario scenario;
  scenario.input = "616\n1\nTess\n1\n2\n34\n52\n47\n77\n1\n";
  scenario.seed = 7;
  const auto run = scenario.Run();
  EXPECT_EQ(run.exit_code, 2);  // the input ends at the next developer prompt
  EXPECT_TRUE(run.Shows("New Rotwalk Valley (Level 1 Desert Region) (0/10 Explored)\n"));
  EXPECT_TRUE(run.Shows("You pass through an empty desert plain with nothing but the dust and the wind to accompany you\n"));
  EXPECT_TRUE(run.Shows("acidic"));  // the acid pool, whichever way it goes
  EXPECT_TRUE(run.Shows("You pass over a small sand dune, you can see far across New Rotwalk Valley\n"));
  EXPECT_TRUE(run.Shows("(2/10 Explored)\n")) << run.transcript;
  EXPECT_TRUE(run.Shows(" Scrap from the Boat\n"));
  EXPECT_EQ(CountOf(run.transcript, "DEVMODE : Please enter a number between 0 and 167 to force an encounter\n"), 5);
}

}  // namespace
}  // namespace vh
