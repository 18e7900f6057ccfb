// A session of forced encounters and random answers with one shipped file
// taken away, for each file in turn: the game says what it cannot read and
// goes on, and no item line it writes has an empty field. The item files are
// looked at before every change the game makes to a file, so a line that
// stood for a moment only is caught too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/input.h"
#include "shell/startup.h"
#include "support/game_fixture.h"
#include "support/item_lines.h"

namespace vh {
namespace {

// Every file of the shipped game folder, by its path inside it.
std::vector<std::string> ShippedFiles() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VHARNE_DATA_DIR)) {
    if (entry.is_regular_file()) paths.push_back(std::filesystem::relative(entry.path(), VHARNE_DATA_DIR).string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Developer mode, then encounter numbers of every family with a few random
// answers after each, now and then a way out of a mine and the start of a new
// character should a life have ended. Never a 4 on its own, which at the title
// would end the run.
std::string SessionInput() {
  std::mt19937 pick(31);
  std::string input = "616\n1\nTess\n";
  for (int n = 0; n < 1500; ++n) {
    const unsigned number = 1 + pick() % 167;
    input += std::to_string(number == 4 ? 5 : number) + "\n";
    for (int k = static_cast<int>(pick() % 4); k > 0; --k) input += std::to_string(pick() % 4) + "\n";
    if (n % 10 == 9) input += "\x1b\n";  // out of a settlement's mine, should the answers lead there
    if (n % 50 == 49) input += "616\n1\nTess\n";
  }
  return input;
}

class MissingContentTest : public test::GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(MissingContentTest, NoItemLineWithAnEmptyField) {
  const std::string removed = GetParam();
  std::filesystem::remove(dir_ / removed);
  std::set<std::string> lines;
  std::string empty_field;
  auto look = [&] {
    for (const char* file : {"Inventory.txt", "Loot.txt", "Items/RegionPlants.txt"}) {
      std::istringstream in(ReadFile(file));
      for (std::string one; std::getline(in, one);) {
        if (!lines.insert(one).second) continue;
        const std::string empty = test::EmptyFieldOf(one);
        if (empty_field.empty() && !empty.empty()) empty_field = empty + " in " + file;
      }
    }
  };
  platform::SetFileChangeHookForTests([&](const std::string&) { look(); });
  std::istringstream in(SessionInput());
  platform::SetInputForTests(&in);
  setenv("VHARNE_SEED", "5", 1);
  const int code = RunLives();
  unsetenv("VHARNE_SEED");
  platform::SetFileChangeHookForTests(nullptr);
  look();
  const std::string out = TakeOutput();
  EXPECT_TRUE(code == 1 || code == 2) << code;
  EXPECT_EQ(empty_field, "");
  // The session makes piles and draws books: with their list gone it says so.
  EXPECT_GT(lines.size(), 100u);
  if (removed == "Items/Books/Books.txt") {
    EXPECT_TRUE(test::Shows(out, "ERROR LOADING BOOKS\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(EachShippedFile, MissingContentTest, testing::ValuesIn(ShippedFiles()),
                         [](const testing::TestParamInfo<std::string>& file) {
                           std::string name;
                           for (char c : file.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace vh
