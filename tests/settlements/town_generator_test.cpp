/*
 * Generates towns into a settlement file, reads the file back and checks every record against the
 * layout of its location type. Generate passes the population and the wanted type to TownLoad
 * through globals, then returns the lines of the file named after T_Name. CheckRecord splits a
 * line at its dots, checks the field count and ranges, and returns the type, so that the tests can
 * count locations. Tests that look at random outcomes seed the generator first, which makes a
 * failing town repeatable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "names/state.h"
#include "platform/files.h"
#include "settlements/state.h"
#include "settlements/town.h"
#include "support/game_fixture.h"
#include "support/text.h"

namespace vh {
namespace {

// Keeps empty fields, the last one included. std::getline yields nothing after a final separator,
// so that field is added by hand: "a.b." gives "a", "b" and "". An empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  if (!text.empty() && text.back() == by) parts.push_back("");
  return parts;
}

// Accepts plain decimal numbers without sign, padding or blanks, and answers -1 for the rest: "0"
// is 0, while "", "01" and "-1" are -1. The ranges checked below start at 0 or higher, so a
// malformed field fails its lower bound.
int Number(const std::string& field) {
  if (field.empty()) return -1;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
  }
  if (field.size() > 1 && field[0] == '0') return -1;
  return std::stoi(field);
}

class TownGeneratorTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    T_Name = "Rustwell";
    RegionName = "Ashfall Reach";
  }
  std::vector<std::string> Generate(int pop, int type) {
    TownPop = pop;
    ForceTown = type;
    TownLoad();
    const std::string text = ReadFile("Settlements/Rustwell.txt");
    EXPECT_FALSE(text.empty());
    // A line break at either end would turn into an empty record when the text is split.
    EXPECT_NE(text.front(), '\n');
    EXPECT_NE(text.back(), '\n');
    return Split(text, '\n');
  }
  // Checks one record against its type's layout; returns the type.
  static int CheckRecord(const std::string& record, int pop) {
    EXPECT_EQ(record.back(), '.') << record;
    std::vector<std::string> f = Split(record, '.');
    // "Shack.16.0..0." splits into six parts, the last one empty. Dropping it leaves the five real
    // fields; the empty one before the last 0 stays and is counted.
    f.pop_back();  // what follows the final "."
    EXPECT_GE(f.size(), 3u) << record;
    if (f.size() < 3) return -1;
    EXPECT_FALSE(f[0].empty()) << record;
    const int type = Number(f[1]);
    auto in = [&](size_t at, int low, int high) {
      // ASSERT leaves just this lambda, which is enough to keep a record with too few fields from
      // being indexed past its end; the checks after the call still run.
      ASSERT_LT(at, f.size()) << record;
      const int v = Number(f[at]);
      EXPECT_GE(v, low) << record;
      EXPECT_LE(v, high) << record;
    };
    auto count = [&](size_t n) { EXPECT_EQ(f.size(), n) << record; };
    switch (type) {
      case 1: count(3); in(2, 1, 4); break;
      case 2: count(5); in(2, 0, 4); in(3, 100, 1599); EXPECT_EQ(f[4], "0"); break;
      case 3: count(6); in(2, 11, 100); in(3, 11, 40); in(4, 0, 4); EXPECT_EQ(f[5], "0"); break;
      case 4: {
        count(4);
        const int cost = Number(f[2]);
        // A healer is either free or costs 5 to 100, so a price of 1 to 4 is an error that a plain
        // range check would let through.
        EXPECT_TRUE(cost == 0 || (cost >= 5 && cost <= 100)) << record;
        EXPECT_EQ(f[3], "0");
        break;
      }
      // The upper bound grows with the town: 499 people allow 0 to 4989.
      case 5: count(5); in(2, 0, pop * 10 - 1); in(3, 0, 2); EXPECT_EQ(f[4], "0"); break;
      case 6:
        count(7); in(2, 0, 4); in(3, 0, 24); EXPECT_FALSE(f[4].empty()); in(5, 20, 69); EXPECT_EQ(f[6], "0");
        break;
      case 7: count(5); in(2, 0, 199); in(3, 0, 19); EXPECT_EQ(f[4], "0"); break;
      case 16:
        count(5); EXPECT_EQ(f[0], "Shack"); in(2, 0, 19); EXPECT_EQ(f[3], ""); EXPECT_EQ(f[4], "0");
        break;
      // A type field that is not a clean number arrives here as -1.
      default: ADD_FAILURE() << "unknown type: " << record;
    }
    return type;
  }
};

TEST_F(TownGeneratorTest, SizeClassByPopulation) {
  // Pairs such as 49 and 50, or 349 and 350, pin both sides of a boundary, so a comparison that is
  // off by one shows up.
  struct Case { int pop; const char* type; };
  for (auto [pop, type] : {Case{25, "Settlement"}, Case{49, "Settlement"}, Case{50, "Small Outpost"},
                           Case{99, "Small Outpost"}, Case{100, "Outpost"}, Case{150, "Large Outpost"},
                           Case{200, "Town"}, Case{250, "Large Town"}, Case{300, "Huge Town"},
                           Case{349, "Huge Town"}, Case{350, "Wasteland City"}, Case{449, "Wasteland City"},
                           Case{450, "Wasteland Capital"}, Case{499, "Wasteland Capital"}}) {
    TownPop = pop;
    TownLoad();
    EXPECT_EQ(TownSizeType, type) << pop;
    EXPECT_EQ(TownDesc.rfind(" is", 0), 0u) << pop;
  }
  TownPop = 300;
  TownLoad();
  EXPECT_EQ(TownDesc.back(), ' ');
}

// Counts of each location type, in file order, for the three town types.
TEST_F(TownGeneratorTest, RecordCountsAndOrder) {
  struct Case {
    int pop, type;
    std::vector<std::pair<int, int>> groups;  // location type, count, in order
    const char* type_desc_start;
  };
  // The smallest town holds three records, one trader and two shacks. The expected groups also fix
  // the order in the file, where type 5 comes after type 7 and the shacks close the list.
  const Case cases[] = {
      {25, 1, {{1, 1}, {16, 2}}, ". The Majority of the population are miners"},
      {499, 2, {{1, 8}, {2, 3}, {3, 4}, {4, 3}, {6, 6}, {7, 4}, {5, 6}, {16, 49}},
       ". The Majority of the population are slavers"},
      {499, 11, {{1, 7}, {3, 4}, {4, 2}, {6, 5}, {7, 4}, {5, 5}, {16, 62}},
       ". The Majority of the population are Cactus Farmers"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> records = Generate(c.pop, c.type);
    std::vector<std::pair<int, int>> groups;
    for (const std::string& record : records) {
      const int type = CheckRecord(record, c.pop);
      // A new group starts whenever the type changes, so a type that turns up in two separate
      // places makes two groups and fails the comparison even if its total is right.
      if (groups.empty() || groups.back().first != type) groups.push_back({type, 0});
      ++groups.back().second;
    }
    EXPECT_EQ(groups, c.groups) << c.pop << " " << c.type;
    EXPECT_EQ(TownTypeDesc.rfind(c.type_desc_start, 0), 0u);
    // The forced type counts for one town: TownLoad must set it back to 0, or the next town would
    // get it as well.
    EXPECT_EQ(ForceTown, 0);
  }
}

TEST_F(TownGeneratorTest, RecordsStayInTheirLayoutOverManyTowns) {
  std::map<int, int> trader_kinds;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Seed(seed);
    // Spreads the populations between 25 and 499: seed 1 gives 37, seed 39 gives 493, and seed 40
    // wraps round to 30.
    const int pop = 25 + static_cast<int>(seed * 12) % 475;
    for (const std::string& record : Generate(pop, 0)) {
      // The trader's kind is the character before the final dot, the 3 in "Cy Miner Hub.1.3.". One
      // character is enough, as CheckRecord holds the kind to 1 to 4.
      if (CheckRecord(record, pop) == 1) ++trader_kinds[record[record.size() - 2] - '0'];
    }
  }
  // Across the forty towns each of the four kinds has to turn up at least once.
  EXPECT_EQ(trader_kinds.size(), 4u);
}

// A location named after a person whose first name cannot be drawn (its
// list is missing) is not written: no mercenary hall, whose leader is that
// name in every form, and no shop, mine or healer whose name is built on it.
// The others stand as ever, the error is shown once.
TEST_F(TownGeneratorTest, NoLocationNamedAfterAPersonWithoutAName) {
  struct Case {
    const char* list;
    int gender;
    const char* error;
  };
  for (auto [list, gender, error] : {Case{"Settings/Names/Female Names.txt", 1, "ERROR LOADING FEMALE NAMES\n"},
                                     Case{"Settings/Names/Male Names.txt", 2, "ERROR LOADING MALE NAMES\n"}}) {
    SCOPED_TRACE(list);
    const std::string shipped = ReadFile(list);
    std::filesystem::remove(dir_ / list);
    // Fixes the gender to the one whose list was just removed, so that drawing a first name has to
    // use the missing file.
    NpcGender = gender;
    std::map<int, int> counts;
    for (unsigned seed = 1; seed <= 20; ++seed) {
      Seed(seed);
      for (const std::string& record : Generate(499, 2)) {
        ++counts[CheckRecord(record, 499)];
        const std::string name = record.substr(0, record.find('.'));
        // A name built on an empty first name would show as a leading "'s" or as a blank at either
        // end.
        EXPECT_FALSE(test::StartsWith(name, "'s") || name.front() == ' ' || name.back() == ' ') << record;
      }
    }
    // One message for twenty towns: the failed load must not be reported again with each name
    // drawn.
    EXPECT_EQ(test::CountOf(TakeOutput(), error), 1);
    EXPECT_EQ(counts.count(6), 0u);
    // A slave town of 499 has 8 traders, 3 mines and 3 healers: some still
    // stand on the initials or the town's name.
    EXPECT_GT(counts[1], 0);
    // Twenty full towns would have 160 traders. Fewer than that, but more than none, shows that
    // just the ones needing a first name were dropped.
    EXPECT_LT(counts[1], 8 * 20);
    EXPECT_GT(counts[2], 0);
    EXPECT_LT(counts[2], 3 * 20);
    EXPECT_GT(counts[4], 0);
    EXPECT_LT(counts[4], 3 * 20);
    // These types do not depend on a first name, so their counts are exactly twenty times those of
    // one such town, for example 980 shacks.
    EXPECT_EQ(counts[3], 4 * 20);
    EXPECT_EQ(counts[7], 4 * 20);
    EXPECT_EQ(counts[5], 6 * 20);
    EXPECT_EQ(counts[16], 49 * 20);
    // Puts the list back, so that the second case runs with one list missing and not two.
    WriteFile(list, shipped);
  }
}

TEST_F(TownGeneratorTest, AfterADesertTownTheTypeIsRolledAgain) {
  Generate(200, 11);
  std::map<std::string, int> seen;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    Seed(seed);
    // ForceTown is 0 here if the desert town used up its request. A value of 11 left behind would
    // force thirty more cactus towns.
    Generate(200, ForceTown);
    // The descriptions share their first 37 characters; the next 8 tell the trades apart.
    ++seen[TownTypeDesc.substr(0, 45)];
  }
  EXPECT_EQ(seen.size(), 2u);
  for (const auto& [desc, n] : seen) EXPECT_EQ(desc.find("Cactus"), std::string::npos);
}

TEST_F(TownGeneratorTest, ALeftoverFileOfTheSameNameIsReplaced) {
  WriteFile("Settlements/Rustwell.txt", "Old Haunt.1.1.\nGhost Mine.2.0.500.0.\n");
  const std::vector<std::string> records = Generate(25, 1);
  // A town of 25 has three records of its own. Appending to the old file would give five.
  EXPECT_EQ(records.size(), 3u);
  for (const std::string& record : records) EXPECT_EQ(record.find("Old Haunt"), std::string::npos);
}

TEST_F(TownGeneratorTest, CountsEveryVisitOnce) {
  TownCount = 4;
  Generate(100, 0);
  Generate(100, 0);
  EXPECT_EQ(TownCount, 6);
}

// A town name with a dot, a line break or path characters cannot split a
// record or steer the file outside "Settlements".
TEST_F(TownGeneratorTest, TownNameIsCleanedInRecordsAndMadeSafeInThePath) {
  T_Name = "../St. Ash\nEnd";
  const std::string path = TownFilePath();
  EXPECT_EQ(path.rfind("Settlements/", 0), 0u);
  // "Settlements/" is 12 characters long, so the search starts right behind its slash and finds
  // any further folder the town name might bring in.
  EXPECT_EQ(path.find('/', 12), std::string::npos);
  EXPECT_EQ(path.find('\n'), std::string::npos);
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Seed(seed);
    TownPop = 499;
    ForceTown = 0;
    TownLoad();
    std::vector<std::string> records;
    ASSERT_TRUE(platform::ReadRecordLines(path, records));
    // A dot from the town name would add a field, and a line break would cut the record in two;
    // the layout check notices both.
    for (const std::string& record : records) CheckRecord(record, 499);
  }
}

}  // namespace
}  // namespace vh
