// The soak: the real binary driven by random answers over a fixed number of
// seeds. Each run is bounded in answers (so in passes); a run that outlives
// its generous time-out has hung. A run must end without a crash,
// a hang, a sanitizer report or an invalid line in an item file, and a
// failure names its seed so that it can be played again:
//
//   VHARNE_SOAK_FIRST_SEED=<seed> VHARNE_SOAK_SEEDS=1 ctest -R Soak
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/item_lines.h"
#include "support/scenario.h"

namespace vh {
namespace {

int EnvNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  try {
    return std::stoi(text);
  } catch (...) {
    return fallback;
  }
}

// What a player might type: mostly small menu numbers, now and then the
// inventory, a blank line, something unreadable or, in developer mode, an
// encounter number.
std::string RandomAnswers(unsigned int seed, int answers, bool developer) {
  std::mt19937 pick(seed);
  std::string input = developer ? "616\n1\nSoak\n" : "1\nSoak\n";
  for (int n = 0; n < answers; ++n) {
    const int kind = static_cast<int>(pick() % 100);
    if (kind < 60) {
      input += std::to_string(1 + pick() % 3);
    } else if (kind < 70) {
      input += std::to_string(pick() % 7);
    } else if (kind < 78) {
      input += "0";
    } else if (kind < 85) {
      input += "";
    } else if (kind < 88) {
      input += "x";
    } else if (developer) {
      input += std::to_string(pick() % 168);
    } else {
      input += std::to_string(1 + pick() % 2);
    }
    input += "\n";
  }
  return input;
}

TEST(SoakScenario, RandomAnswersOverManySeeds) {
  // Sanitizer reports get exit codes of their own, apart from the game's.
  setenv("ASAN_OPTIONS", "exitcode=86:detect_leaks=1", 1);
  setenv("UBSAN_OPTIONS", "exitcode=87:print_stacktrace=1", 1);
  const int seeds = EnvNumber("VHARNE_SOAK_SEEDS", 40);
  const unsigned int first = static_cast<unsigned int>(EnvNumber("VHARNE_SOAK_FIRST_SEED", 1));
  const int answers = EnvNumber("VHARNE_SOAK_ANSWERS", 2500);
  int played = 0;
  int deaths = 0;
  int regions_ended = 0;
  int piles = 0;
  for (int n = 0; n < seeds; ++n) {
    const unsigned int seed = first + static_cast<unsigned int>(n);
    test::Scenario run;
    run.seed = seed;
    run.timeout_seconds = 30;
    run.input = RandomAnswers(seed, answers, seed % 2 == 1);
    const test::ScenarioResult result = run.Run();
    ++played;
    for (size_t at = result.transcript.find("Thank you for playing!"); at != std::string::npos;
         at = result.transcript.find("Thank you for playing!", at + 1)) {
      ++deaths;
    }
    for (const char* end : {"Region has been cleared!", "you leave the region!"}) {
      for (size_t at = result.transcript.find(end); at != std::string::npos; at = result.transcript.find(end, at + 1)) {
        ++regions_ended;
      }
    }
    SCOPED_TRACE("soak seed " + std::to_string(seed));
    EXPECT_NE(result.exit_code, -2) << "seed " << seed << " hung";
    EXPECT_TRUE(result.exit_code == 0 || result.exit_code == 1 || result.exit_code == 2)
        << "seed " << seed << " ended with code " << result.exit_code << "\n"
        << result.transcript.substr(result.transcript.size() > 3000 ? result.transcript.size() - 3000 : 0);
    EXPECT_FALSE(result.Shows("runtime error:")) << "seed " << seed;
    EXPECT_FALSE(result.Shows("Sanitizer")) << "seed " << seed;
    // Every seed starts a life, which writes the inventory; a seed that
    // listed a pile leaves the loot file.
    EXPECT_TRUE(result.HasFile("Inventory.txt")) << "seed " << seed;
    if (result.Shows(test::kItemListShown)) {
      ++piles;
      EXPECT_TRUE(result.HasFile("Loot.txt")) << "seed " << seed;
    }
    for (const char* file : {"Inventory.txt", "Loot.txt"}) {
      const std::string bad = test::InvalidItemLineOf(result.File(file));
      EXPECT_EQ(bad, "") << "seed " << seed << ": invalid line in " << file;
    }
    if (testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(played, seeds) << "the soak stopped at its first failing seed";
  EXPECT_GT(piles, 0) << "no seed listed a pile";
  std::cout << "[soak] " << played << " seeds from " << first << " played: " << deaths << " lives ended, "
            << regions_ended << " regions ended, " << piles << " listed a pile\n";
}

}  // namespace
}  // namespace vh
