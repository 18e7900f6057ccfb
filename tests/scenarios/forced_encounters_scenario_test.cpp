// Families of encounters played through a pipe: the developer prompt forces
// their numbers region after region (a region exit now and then moves on to
// the next), the answers in between are random. A run must end without a
// crash or a hang after two hundred regions of every type and level, with
// every item file line it leaves well formed and the family's screens seen.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/item_lines.h"
#include "support/scenario.h"
#include "support/text.h"

namespace vh {
namespace {

std::string PipeInput(const std::vector<int>& numbers, unsigned int seed, int chunks) {
  std::mt19937 pick(seed);
  std::string input = "616\n1\nPipe\n";
  for (int n = 0; n < chunks; ++n) {
    const int kind = static_cast<int>(pick() % 100);
    if (kind < 50) {
      input += std::to_string(numbers[pick() % numbers.size()]) + "\n";
      const int answers = static_cast<int>(pick() % 4);
      for (int k = 0; k < answers; ++k) input += std::to_string(pick() % 4) + "\n";
    } else if (kind < 75) {
      input += "159\n2\n";  // a region exit, when its roll lets it come
    } else if (kind < 85) {
      input += "616\n1\nPipe\n";  // a new life in developer mode after a death
    } else if (kind < 93) {
      input += std::to_string(1 + pick() % 3) + "\n";
    } else if (kind < 95) {
      input += "\x1b\n";  // out of a settlement's mine, should the answers lead there
    } else {
      input += kind % 2 == 0 ? "x\n" : "\n";
    }
  }
  return input;
}

struct Family {
  const char* name;
  std::vector<int> numbers;
  unsigned int seed;
  int chunks;  // enough answers for two hundred regions
  std::vector<const char*> seen;
};

const Family kFamilies[] = {
    {"FactionsAndWarzone",
     {84, 85, 86, 91, 101, 102, 144, 145, 146, 147, 148, 150, 151},
     24,
     14000,
     {"You encounter a patrol of ", "You pass a toll gate", "You find a sinkhole full of ", "You come across a ",
      "you encounter a small toll post", "watchtower", "You pass by a completely collapsed fallout shelter",
      "egg shells in a small ditch"}},
    {"WanderersAndLetters",
     {92, 103, 105, 152, 156, 162, 167},
     25,
     12000,
     {"Cockroach racing ring", "A man in straight white shorts", "desert Oasis", "the Waremaster",
      "travelling wasteland bard"}},
};

void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

class ForcedEncountersScenario : public testing::TestWithParam<Family> {};

TEST_P(ForcedEncountersScenario, TwoHundredRegions) {
  const Family& family = GetParam();
  test::Scenario run;
  run.seed = family.seed;
  run.timeout_seconds = 120;
  run.input = PipeInput(family.numbers, family.seed, family.chunks);
  const test::ScenarioResult result = run.Run();
  ASSERT_NE(result.exit_code, -2) << "the run hung";
  EXPECT_TRUE(result.exit_code == 0 || result.exit_code == 1 || result.exit_code == 2)
      << "ended with code " << result.exit_code << "\n"
      << result.transcript.substr(result.transcript.size() > 3000 ? result.transcript.size() - 3000 : 0);
  EXPECT_FALSE(result.Shows("runtime error:"));
  EXPECT_FALSE(result.Shows("Sanitizer"));
  // Two hundred regions list loot piles, and every life starts with an
  // inventory.
  EXPECT_TRUE(result.Shows(test::kItemListShown));
  for (const char* file : {"Inventory.txt", "Loot.txt"}) {
    EXPECT_TRUE(result.HasFile(file)) << file;
    EXPECT_EQ(test::InvalidItemLineOf(result.File(file)), "") << "invalid line in " << file;
  }
  int regions = 0;
  for (const char* end : {"Region has been cleared!", "you leave the region!"}) {
    regions += test::CountOf(result.transcript, end);
  }
  EXPECT_GE(regions, 200) << result.transcript.substr(result.transcript.size() > 2500 ? result.transcript.size() - 2500 : 0);
  // Regions of every type and level came up.
  for (const char* type : {"Desert Region)", "City-Ruins Region)", "Mountains Region)", "Craters Region)"}) {
    EXPECT_TRUE(result.Shows(type)) << type;
  }
  for (int level = 1; level <= 9; ++level) {
    EXPECT_TRUE(result.Shows("(Level " + std::to_string(level) + " ")) << "level " << level;
  }
  // And the encounters themselves were met.
  for (const char* seen : family.seen) EXPECT_TRUE(result.Shows(seen)) << seen;
}

INSTANTIATE_TEST_SUITE_P(Families, ForcedEncountersScenario, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vh
