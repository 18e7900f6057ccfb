// Runs of forced encounters and random answers with one shipped file taken
// away, for each file in turn: the game says what it cannot read where it
// reads it, plays on until its input ends, and no line it writes into an item
// file or a town file has an empty field. Each of those files is looked at
// before every change the game makes to it, so a line that stood for a moment
// only is caught too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/content_files.h"
#include "names/state.h"
#include "platform/files.h"
#include "platform/input.h"
#include "player/game_reset.h"
#include "shell/startup.h"
#include "support/game_fixture.h"
#include "support/item_lines.h"
#include "support/text.h"

namespace vh {
namespace {

using test::EndsWith;
using test::StartsWith;

// Every file of the shipped game folder, by its path inside it.
std::vector<std::string> ShippedFiles() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VHARNE_DATA_DIR)) {
    if (entry.is_regular_file()) paths.push_back(std::filesystem::relative(entry.path(), VHARNE_DATA_DIR).string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// What the game says when it reads a shipped file that is not there.
std::string MessageOf(const std::string& path) {
  static const std::map<std::string, std::string> kMessages = {
      {"Items/Books/Books.txt", "ERROR LOADING BOOKS"},
      {"Items/Food.txt", "ERROR LOADING FOOD"},
      {"Items/FoodCo.txt", "ERROR LOADING FOOD COMPANY"},
      {"Items/FoodType.txt", "ERROR LOADING FOOD TYPE"},
      {"Items/Misc.txt", "ERROR LOADING MISC ITEMS"},
      {"Items/MiscConditions.txt", "ERROR LOADING MISC CONDITIONS"},
      {"Items/PlantTypes.txt", "ERROR LOADING PLANTS TYPE"},
      {"Items/Plants.txt", "ERROR LOADING PLANTS"},
      {"Settings/Greetings.txt", "ERROR LOADING GREETINGS"},
      {"Settings/Names/Female Names.txt", "ERROR LOADING FEMALE NAMES"},
      {"Settings/Names/Male Names.txt", "ERROR LOADING MALE NAMES"},
      {"Settings/Names/Mutant Names.txt", "ERROR LOADING MUTANT NAMES"},
      {"Settings/Names/Name Prefix.txt", "ERROR LOADING NAME PREFIXES"},
      {"Settings/Starter Inventory.txt", "ERROR LOADING STARTER INVENTORY"},
      {"Settings/The Vharne.txt", "ERROR THE VHARNE FILE"},
  };
  if (StartsWith(path, "Settings/Names/Lastnames")) return "ERROR LOADING LAST NAMES";
  // A book's own text: reading it says the inventory could not be loaded.
  if (StartsWith(path, "Items/Books/") && path != "Items/Books/Books.txt") return "ERROR LOADING INVENTORY";
  const auto found = kMessages.find(path);
  return found == kMessages.end() ? "" : found->second;
}

// The first-name list a run's people are named from, by NpcGender.
int GenderOfList(const std::string& path) {
  if (path == "Settings/Names/Female Names.txt") return 1;
  if (path == "Settings/Names/Male Names.txt") return 2;
  return 0;
}

// The files whose lines are item records, and the town files.
bool IsItemFile(const std::string& path) {
  for (const char* file : {"Inventory.txt", "Loot.txt", "Items/RegionPlants.txt", "temp.txt", "temp1.txt"}) {
    if (path == file) return true;
  }
  return false;
}
bool IsTownFile(const std::string& path) {
  return StartsWith(path, "Settlements/") && EndsWith(path, ".txt") && path.find('/', 12) == std::string::npos;
}

// The first empty field of a town record ("" when none is): every field up to
// the last ".", but for the field a shack's record leaves empty.
std::string EmptyTownFieldOf(const std::string& record) {
  std::vector<std::string> fields;
  std::stringstream in(record);
  for (std::string field; std::getline(in, field, '.');) fields.push_back(field);
  const bool shack = fields.size() > 1 && fields[1] == "16";
  for (size_t at = 0; at < fields.size(); ++at) {
    if (fields[at].empty() && !(shack && at == 3)) {
      return "field " + std::to_string(at + 1) + " of \"" + record + "\"";
    }
  }
  return "";
}

// Developer mode, strong enough to live long and finding big piles (the
// Titan and Looter editions), then encounter numbers with a few random
// answers after each: settlements and roving traders (a librarian among
// them) more often than the rest, never the ending, which would end the world
// for every run after it. Now and then the start of a new character, should a
// life have ended; an EXIT at the title ends that run and the next one starts.
std::string SessionInput() {
  std::mt19937 pick(31);
  const std::string start = "616\n\n7171\n\n4826\n\n1\nTess\n";
  std::string input = start;
  for (int n = 0; n < 3000; ++n) {
    const unsigned kind = pick() % 4;
    unsigned number = kind == 0 ? 19 : kind == 1 ? 4 : pick() % 168;
    if (number == 149) number = 150;
    input += std::to_string(number) + "\n";
    for (int k = static_cast<int>(pick() % 4); k > 0; --k) input += std::to_string(pick() % 5) + "\n";
    if (n % 10 == 9) input += "\x1b\n";  // out of a settlement's mine, should the answers lead there
    if (n % 25 == 24) input += start;
  }
  return input;
}

class MissingContentTest : public test::GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(MissingContentTest, WritesNoEmptyFieldAndSaysWhatItCannotRead) {
  const std::string removed = GetParam();
  std::filesystem::remove(dir_ / removed);
  std::set<std::string> seen;
  std::string empty_item_field;
  std::string empty_town_field;
  int town_files = 0;
  int book_lines = 0;
  auto look = [&](const std::string& path) {
    const bool town = IsTownFile(path);
    if (!town && !IsItemFile(path)) return;
    const std::string content = ReadFile(path);
    if (content.empty() || !seen.insert(path + "\n" + content).second) return;
    if (town) ++town_files;
    std::istringstream in(content);
    for (std::string one; std::getline(in, one);) {
      const std::string empty = town ? EmptyTownFieldOf(one) : test::EmptyFieldOf(one);
      std::string& first = town ? empty_town_field : empty_item_field;
      if (first.empty() && !empty.empty()) first = empty + " in " + path;
      if (!town && one.find(".5.") != std::string::npos && one.find(".5.") == one.find('.')) ++book_lines;
    }
  };
  bool read_removed = false;
  platform::SetFileChangeHookForTests(look);
  platform::SetFileReadHookForTests([&](const std::string& path) { read_removed |= path == removed; });
  std::istringstream in(SessionInput());
  platform::SetInputForTests(&in);
  setenv("VHARNE_SEED", "5", 1);
  std::vector<int> codes;
  for (int code = 0; code == 0;) {
    // A run of the program: its state as at the start, its people named from
    // the removed list when it is a first-name list.
    ResetToStart();
    ForgetContentFiles();
    if (GenderOfList(removed) != 0) NpcGender = GenderOfList(removed);
    code = RunLives();
    codes.push_back(code);
  }
  unsetenv("VHARNE_SEED");
  platform::SetFileChangeHookForTests(nullptr);
  platform::SetFileReadHookForTests(nullptr);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
    if (entry.is_regular_file()) look(std::filesystem::relative(entry.path(), dir_).string());
  }
  const std::string out = TakeOutput();

  // Each run ends by its input: an EXIT at the title, the last at the end of
  // the input (2); the ended world (1) would cut the session short.
  EXPECT_EQ(codes.back(), 2) << "the last run did not end at the end of its input";
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), static_cast<long>(codes.size()) - 1);
  EXPECT_EQ(empty_item_field, "");
  EXPECT_EQ(empty_town_field, "");
  EXPECT_GT(town_files, 0) << "the session wrote no town file";
  if (removed == "Items/Books/Books.txt") {
    EXPECT_TRUE(test::Shows(out, "ERROR LOADING BOOKS\n")) << "the session drew no book";
  } else {
    EXPECT_GT(book_lines, 0) << "the session wrote no book line";
  }
  const std::string message = MessageOf(removed);
  if (read_removed && !message.empty()) {
    EXPECT_TRUE(test::Shows(out, message + "\n")) << "read without saying " << message;
  }
}

INSTANTIATE_TEST_SUITE_P(EachShippedFile, MissingContentTest, testing::ValuesIn(ShippedFiles()),
                         [](const testing::TestParamInfo<std::string>& param_info) {
                           std::string name;
                           for (char c : param_info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace vh
