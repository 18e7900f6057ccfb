// The game names people from its shipped lists: the author of the vial hint
// book written at every start-up is one of them.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "support/scenario.h"

namespace vh {
namespace {

std::set<std::string> ListOf(const test::ScenarioResult& run, const std::string& path) {
  std::set<std::string> names;
  std::istringstream in(run.File(path));
  for (std::string one; std::getline(in, one);) names.insert(one);
  return names;
}

TEST(NamesScenario, HintBookAuthorComesFromTheFirstNameLists) {
  for (unsigned seed : {1u, 2u, 3u}) {
    test::Scenario scenario;
    scenario.input = "4\n";
    scenario.seed = seed;
    const auto run = scenario.Run();
    EXPECT_EQ(run.exit_code, 0) << "seed " << seed;
    const std::string book = run.File("Items/Books/On Agent-X.txt");
    const std::string marker = "On Agent-X - by Dr.";
    const size_t at = book.find(marker);
    ASSERT_NE(at, std::string::npos) << "seed " << seed;
    const size_t end = book.find('\n', at);
    const std::string author = book.substr(at + marker.size(), end - at - marker.size());
    const auto female = ListOf(run, "Settings/Names/Female Names.txt");
    const auto male = ListOf(run, "Settings/Names/Male Names.txt");
    EXPECT_TRUE(female.count(author) || male.count(author)) << "seed " << seed << ": \"" << author << "\"";
  }
}

}  // namespace
}  // namespace vh
