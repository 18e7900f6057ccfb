// The shipped item content keeps every rule the generators and the loot roll
// rely on; a broken rule here would be an endless redraw, a division by zero
// or a factory that can never be stocked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/content_files.h"
#include "items/item_line.h"
#include "platform/files.h"

namespace vh {
namespace {

const std::string kData = VHARNE_DATA_DIR;

std::string Whole(const std::string& path) {
  std::ifstream in(kData + "/" + path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The records of a shipped content file, after checking its form: it exists,
// has no final line break, no carriage returns and no empty lines.
std::vector<std::string> Records(const std::string& path) {
  std::vector<std::string> lines;
  EXPECT_TRUE(platform::ReadAllLines(kData + "/" + path, lines)) << path;
  std::string text = Whole(path);
  EXPECT_FALSE(text.empty()) << path;
  if (!text.empty()) {
    EXPECT_NE(text.back(), '\n') << path << " ends with a line break";
  }
  EXPECT_EQ(text.find('\r'), std::string::npos) << path;
  for (const std::string& one : lines) EXPECT_FALSE(one.empty()) << path << " has an empty line";
  return lines;
}

bool IsNumber(const std::string& field) {
  size_t start = field.size() > 1 && field[0] == '-' ? 1 : 0;
  if (start >= field.size()) return false;
  for (size_t i = start; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
  }
  return true;
}

// A record split into its fields, every number field a plain integer.
std::vector<std::string> Fields(const std::string& path, const std::string& record, int count,
                                std::set<int> text_fields) {
  std::vector<std::string> fields = SplitRecord(record, count);
  for (int f = 0; f < count; ++f) {
    if (text_fields.count(f) == 0) {
      EXPECT_TRUE(IsNumber(fields[f])) << path << ": field " << f << " of " << record;
    }
  }
  return fields;
}

int N(const std::string& field) { return std::stoi(field); }

TEST(ShippedContent, FoodCompaniesFoodsAndPrefixesFit) {
  std::set<int> food_kinds, prefix_kinds;
  for (const std::string& record : Records("Items/Food.txt")) {
    auto f = Fields("Food.txt", record, 4, {0});
    EXPECT_FALSE(f[0].empty()) << record;
    EXPECT_GE(N(f[1]), 1) << record;
    EXPECT_LE(N(f[1]), 6) << record;
    food_kinds.insert(N(f[1]));
  }
  for (const std::string& record : Records("Items/FoodType.txt")) {
    auto f = Fields("FoodType.txt", record, 4, {0});
    EXPECT_GE(N(f[1]), 0) << record;
    EXPECT_LE(N(f[1]), 6) << record;
    prefix_kinds.insert(N(f[1]));
  }
  EXPECT_EQ(prefix_kinds.count(0), 1u) << "no prefix of kind 0";
  for (const std::string& record : Records("Items/FoodCo.txt")) {
    auto f = Fields("FoodCo.txt", record, 10, {0});
    bool sells = false;
    for (int kind = 1; kind <= 6; ++kind) {
      int flag = N(f[kind]);
      EXPECT_TRUE(flag == 0 || flag == 1) << record;
      if (flag == 1 || f[0].empty()) {
        sells = true;
        EXPECT_EQ(food_kinds.count(kind), 1u) << record << " sells kind " << kind << " but no food has it";
      }
    }
    EXPECT_TRUE(sells) << record;
  }
}

TEST(ShippedContent, EveryBookHasItsText) {
  bool long_book = false;
  for (const std::string& record : Records("Items/Books/Books.txt")) {
    auto f = Fields("Books.txt", record, 2, {0});
    std::string path = BookTextPath(f[0]);
    ASSERT_FALSE(path.empty()) << "unsafe title " << f[0];
    long_book = long_book || Records(path).size() > 16;
  }
  EXPECT_TRUE(long_book) << "no book runs past the first screen";
}

// The hidden edition that starts a life with the joke items (title code 58)
// hands over a book titled "Quillibar"; reading it needs its text too.
TEST(ShippedContent, JokeEditionBookHasItsText) {
  std::string path = BookTextPath("Quillibar");
  ASSERT_FALSE(path.empty());
  EXPECT_FALSE(Records(path).empty());
}

const std::vector<std::string> kProducts = {"Cardboard", "Bong",     "Snowglobe",  "Toy",            "Gnome",
                                            "Die",       "Whistle",  "Cog",        "Music Box",      "Sprocket",
                                            "Ornament",  "Chopsticks", "Bracelet Charm", "Belt Buckle", "Bust",
                                            "Upgrade"};

TEST(ShippedContent, MiscItemsCoverEveryUseAndProduct) {
  std::set<int> uses;
  std::set<int> conditioned_types;
  bool medkit = false;
  std::set<std::string> products;
  for (const std::string& record : Records("Items/Misc.txt")) {
    auto f = Fields("Misc.txt", record, 7, {0, 6});
    const std::string& name = f[0];
    EXPECT_FALSE(name.empty()) << record;
    int magnitude = N(f[3]), use = N(f[4]), cond = N(f[5]);
    EXPECT_TRUE(cond == 0 || cond == 1) << record;
    EXPECT_GE(use, 0) << record;
    EXPECT_LE(use, 14) << record;
    uses.insert(use);
    medkit = medkit || use == 6;
    // A die rolls its magnitude, a container holds it, a bong lasts it and
    // a weight weighs it: none may be 0.
    if (use == 4 || use == 5 || use == 9 || use == 12) {
      EXPECT_GE(magnitude, 1) << record;
    }
    if (cond == 1) conditioned_types.insert(N(f[2]));
    // A condition's clause joins the description after ", it": a closing
    // full stop would read "... the end., it is rusty".
    if (cond == 1) {
      EXPECT_TRUE(f[6].empty() || f[6].back() != '.') << "description ends in a full stop: " << record;
    }
    for (const std::string& product : kProducts) {
      if (name.find(product) != std::string::npos) products.insert(product);
      // The factory check and the loot roll must agree: a product word may
      // stand in an item's name only.
      EXPECT_EQ(record.find(product, name.size()), std::string::npos) << product << " outside the name: " << record;
    }
  }
  for (int use = 0; use <= 14; ++use) EXPECT_EQ(uses.count(use), 1u) << "no item of use " << use;
  EXPECT_TRUE(medkit);
  for (const std::string& product : kProducts) EXPECT_EQ(products.count(product), 1u) << "no " << product;

  std::map<int, std::set<std::string>> fitting;
  for (const std::string& record : Records("Items/MiscConditions.txt")) {
    auto f = Fields("MiscConditions.txt", record, 5, {0, 4});
    EXPECT_FALSE(f[0].empty()) << record;
    EXPECT_FALSE(f[4].empty()) << record;
    if (N(f[2]) == 0) {
      EXPECT_GT(N(f[3]), 0) << "divides by nothing: " << record;
    }
    for (int type : conditioned_types) {
      if (N(f[1]) == 0 || N(f[1]) == type) fitting[type].insert(f[0]);
    }
  }
  for (int type : conditioned_types) {
    EXPECT_GE(fitting[type].size(), 2u) << "too few conditions for misc type " << type;
  }
}

TEST(ShippedContent, PlantWordsHoldNoSeparator) {
  for (const char* path : {"Items/Plants.txt", "Items/PlantTypes.txt"}) {
    for (const std::string& word : Records(path)) {
      EXPECT_EQ(word.find('.'), std::string::npos) << path << ": " << word;
      EXPECT_EQ(CleanField(word), word) << path << ": " << word;
    }
  }
}

}  // namespace
}  // namespace vh
