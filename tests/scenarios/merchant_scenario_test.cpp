// A roving merchant met in developer mode: bought from, sold to and robbed.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace vh {
namespace {

TEST(MerchantScenario, MetBoughtFromSoldToAndRobbed) {
  test::Scenario run;
  run.seed = 3;
  // Developer mode, a Desert region, the roving trader (4); trade: buy the
  // first line; trade: sell the first line; then the robbery, attacking
  // until the input runs out or the life ends.
  run.input = "91\n616\n1\nTess\n4\n2\n4\n1\n1\n1\n0\n1\n2\n1\n0\n3\n";
  for (int turn = 0; turn < 60; ++turn) run.input += "1\n";
  const test::ScenarioResult result = run.Run();
  ASSERT_TRUE(result.Shows(" - you are trading with ")) << "seed " << run.seed;
  // Two decimals from the first trade on, right after the buy screen's own
  // status header, which still shows the general format.
  const size_t trade = result.transcript.find(" - you are trading with ");
  const size_t header = result.transcript.rfind("Money              : $", trade);
  EXPECT_EQ(result.transcript.substr(header, 26), "Money              : $100\n");
  EXPECT_TRUE(result.Shows("1) Black Vial ($79.09)\n")) << result.transcript;
  EXPECT_TRUE(result.Shows("Money              : $20.91\n"));
  EXPECT_TRUE(result.Shows(" - you are trading with Lowell the Mutant Maker ($283.36)\n"));
  // The sale of the first starter item; the bought vial is offered at half
  // the factor.
  EXPECT_TRUE(result.Shows(") Black Vial ($39.54)\n")) << result.transcript;
  EXPECT_TRUE(result.Shows("Money              : $23.29\n"));
  EXPECT_TRUE(result.Shows(" - you are trading with Lowell the Mutant Maker ($280.99)\n"));
  // The robbery reaches the merchant fight.
  EXPECT_TRUE(result.Shows("Lowell the Mutant Maker's Health : ")) << result.transcript;
}

}  // namespace
}  // namespace vh
