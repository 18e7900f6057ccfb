// The shipped name lists follow the layout the game reads: one name a line,
// no empty entry, no "." (the item-line separator), no final line break.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

const fs::path kNamesDir = fs::path(VHARNE_DATA_DIR) / "Settings" / "Names";

std::string ReadRaw(const fs::path& path) {
  // Binary mode keeps the bytes as stored, so no line-end translation can hide a carriage return
  // from the checks.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An initial of 0 means the names may start with any letter.
struct ShippedList { std::string file; size_t at_least; char initial; };

std::vector<ShippedList> ShippedLists() {
  std::vector<ShippedList> lists = {{"Female Names.txt", 300, 0}, {"Male Names.txt", 300, 0},
                                    {"Mutant Names.txt", 60, 0}, {"Name Prefix.txt", 40, 0}};
  // Adds one surname file for each letter, such as "LastnamesQ.txt", which makes 4 + 26 = 30
  // lists.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    lists.push_back({std::string("Lastnames") + letter + ".txt", 30, letter});
  }
  return lists;
}

TEST(NameListsTest, EveryShippedListPassesTheContentCheck) {
  for (const auto& [file, at_least, initial] : ShippedLists()) {
    const fs::path path = kNamesDir / file;
    ASSERT_TRUE(fs::exists(path)) << file;
    const std::string raw = ReadRaw(path);
    // Must stop the test here, since back() on an empty string is undefined.
    ASSERT_FALSE(raw.empty()) << file;
    // Checked on the raw text, because splitting into lines can hide a final break.
    EXPECT_NE(raw.back(), '\n') << file << " ends with a line break";
    EXPECT_EQ(raw.find('.'), std::string::npos) << file << " holds a \".\"";
    EXPECT_EQ(raw.find('\r'), std::string::npos) << file;

    std::vector<std::string> names;
    ASSERT_TRUE(platform::ReadAllLines(path.string(), names));
    EXPECT_GE(names.size(), at_least) << file;
    std::set<std::string> seen;
    for (const auto& name : names) {
      EXPECT_FALSE(name.empty()) << file << " has an empty entry";
      if (name.empty()) continue;
      EXPECT_NE(name.front(), ' ') << file << ": \"" << name << "\"";
      EXPECT_NE(name.back(), ' ') << file << ": \"" << name << "\"";
      // As unsigned char, bytes of 128 and above pass; a signed char would make them negative and
      // fail accented letters.
      for (unsigned char c : name) EXPECT_GE(c, 32) << file << ": \"" << name << "\"";
      if (initial != 0) {
        EXPECT_EQ(name.front(), initial) << file << ": " << name;
      }
      // The set is new for each file, so a name may stand in two lists but not twice in one.
      EXPECT_TRUE(seen.insert(name).second) << file << " has " << name << " twice";
    }
  }
}

// Nothing but the lists the game reads lives in the folder.
TEST(NameListsTest, NoStrayFilesBesideTheLists) {
  // The check above finds missing lists; this one goes the other way and reports any entry,
  // folders included, that is not on the list.
  std::set<std::string> expected;
  for (const auto& list : ShippedLists()) expected.insert(list.file);
  for (const auto& entry : fs::directory_iterator(kNamesDir)) {
    EXPECT_TRUE(expected.count(entry.path().filename().string())) << entry.path();
  }
}

}  // namespace
}  // namespace vh
