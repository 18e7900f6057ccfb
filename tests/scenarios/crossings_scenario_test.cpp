#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"
#include "support/text.h"

namespace vh {
namespace {

using test::CountOf;

// Developer mode in a Stormy Mountains region: the storm crossing (154), then
// a whole mountain climb (98), each step answered with an Enter.
TEST(CrossingsScenario, AStormThenAClimbThroughTheDeveloperPrompt) {
  test::Scenario scenario;
  scenario.seed = 4;
  scenario.input = "616\n1\nTess\n1\n2\n154\n";
  for (int k = 0; k < 14; ++k) scenario.input += "\n";
  scenario.input += "98\n";
  for (int k = 0; k < 20; ++k) scenario.input += "\n";
  const test::ScenarioResult run = scenario.Run();
  EXPECT_EQ(run.exit_code, 2);  // the input ends at the next developer prompt
  ASSERT_TRUE(run.Shows("1) Polly Mountain (Level 2 Stormy-Mountains Region)")) << "seed 4 offers another region";

  // Each storm screen: the yards left between separators, the nine-row
  // picture, a separator, then the step's event.
  EXPECT_TRUE(run.Shows("you get caught in a storm\n"));
  EXPECT_TRUE(run.Shows("\n6 Yards before you're clear of the storm\n"));
  EXPECT_TRUE(run.Shows("You get swept back into the storm\n[+2 Yards left]\n"));
  EXPECT_EQ(CountOf(run.transcript, " Yards before you're clear of the storm\n"), 9);
  EXPECT_TRUE(run.Shows("you make it out of the storm and continue on\n"));

  // The climb counts its 8 feet down to 1 and ends at the top.
  EXPECT_TRUE(run.Shows("you begin to climb up the mountain over a stretch of rock\n"));
  EXPECT_EQ(CountOf(run.transcript, " Feet left to climb\n"), 8);
  for (int feet = 8; feet >= 1; --feet) {
    EXPECT_TRUE(run.Shows("\n" + std::to_string(feet) + " Feet left to climb\n")) << feet;
  }
  EXPECT_TRUE(run.Shows("you make it to the top of your climb and continue on along the mountain\n"));
  // The storm used its area: the climb's header counts it.
  EXPECT_TRUE(run.Shows("(Level 2 Stormy-Mountains Region) (1/14 Explored)"));
}

}  // namespace
}  // namespace vh
