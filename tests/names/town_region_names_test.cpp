#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/state.h"
#include "core/state.h"
#include "names/names.h"
#include "names/state.h"
#include "names/town_words.h"
#include "platform/files.h"
#include "support/game_fixture.h"
#include "support/text.h"
#include "world/roll_script.h"

namespace vh {
namespace {

using test::EndsWith;

class NamesTest : public test::GameTest {};

// Every slot of a word list is filled: a list one word short would leave an
// empty slot that the roll still picks.
TEST(TownWords, EverySlotHoldsAWordFreeOfPathCharacters) {
  struct List {
    const char* const* words;
    int size;
  };
  for (auto [words, size] : {List{kPlaceWords, 132}, List{kTownEndings, 61}, List{kSettlementKinds, 5},
                             List{kDemonymEndings, 8}}) {
    for (int n = 0; n < size; ++n) {
      ASSERT_NE(words[n], nullptr) << "slot " << n;
      const std::string word = words[n];
      EXPECT_FALSE(word.empty()) << "slot " << n;
      EXPECT_EQ(word.find_first_of("/\\:*?\"<>|."), std::string::npos) << word;
    }
  }
  EXPECT_STREQ(kPlaceWords[35], "Dontraidus");
  EXPECT_STREQ(kPlaceWords[131], "Slaughter");
  EXPECT_STREQ(kTownEndings[10], "burg");
  EXPECT_STREQ(kTownEndings[38], "burg");
  EXPECT_STREQ(kTownEndings[60], "son");
}

// Town names become file names of the settlement: whatever the branch, the
// name is already in its safe form, glued without a blank but for the kind.
TEST_F(NamesTest, TownNamesAreSafeAndShapedLikeTownNames) {
  const std::set<std::string> kinds = {" Town", " Village", " Township", " Settlement", " Commune"};
  int creature_towns = 0;
  for (unsigned seed = 1; seed <= 1500; ++seed) {
    Seed(seed);
    Op_Name = "sentinel";
    Op_Hp = -7;
    Names names;
    names.Town_Name();
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + T_Name);
    ASSERT_FALSE(T_Name.empty());
    EXPECT_NE(T_Name.front(), ' ');
    EXPECT_EQ(platform::SafeFileName(T_Name), T_Name);
    EXPECT_EQ(T_Name.find('.'), std::string::npos);
    EXPECT_EQ(names.name_string1 + names.name_string2 + names.NpcName, "");
    std::string base = T_Name;
    for (const std::string& kind : kinds) {
      if (EndsWith(base, kind)) base.resize(base.size() - kind.size());
    }
    if (Op_Name == "sentinel") {
      EXPECT_EQ(base.find(' '), std::string::npos) << "place words glue on without a blank";
    }
    if (Op_Name != "sentinel") {
      ++creature_towns;
      EXPECT_EQ(base.rfind(Op_Name, 0), 0u) << "a creature town starts with the creature's name";
      EXPECT_EQ(MonsterNameOnly, 0);
      EXPECT_EQ(Loop1, 0);
    } else {
      EXPECT_EQ(Op_Hp, -7) << "a place-word name leaves the opponent alone";
    }
  }
  // 28 in 160 take a creature's name.
  EXPECT_GT(creature_towns, 150);
  EXPECT_LT(creature_towns, 380);
}

TEST_F(NamesTest, DemonymIsBuiltBeforeTheKindWordAndKeptOnTheEmptySlots) {
  const std::set<std::string> endings = {"ian", "ite", "ist", "ish", "i", "er", "an", "ean"};
  int kept = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    Seed(seed);
    T_PopName = "Previousian";
    Names names;
    names.Town_Name();
    if (T_PopName == "Previousian") {
      ++kept;
      continue;
    }
    std::string base = T_Name;
    for (const char* kind : {" Town", " Village", " Township", " Settlement", " Commune"}) {
      if (EndsWith(base, kind)) base.resize(base.size() - std::string(kind).size());
    }
    ASSERT_EQ(T_PopName.rfind(base, 0), 0u) << T_Name << " / " << T_PopName;
    EXPECT_EQ(endings.count(T_PopName.substr(base.size())), 1u) << T_Name << " / " << T_PopName;
  }
  // Demonym slots 8 and 9 of 10 keep the previous one.
  EXPECT_GT(kept, 40);
  EXPECT_LT(kept, 130);
}

TEST_F(NamesTest, FirstRegionOffersAreSmallAndSafeLaterOnesSpanTheWholeRange) {
  struct Case {
    int area_count;
    int level_low, level_high, size_low, size_high;
  };
  for (auto [area_count, level_low, level_high, size_low, size_high] :
       {Case{0, 1, 3, 5, 14}, Case{1, 1, 9, 1, 99}}) {
    AreaCount = area_count;
    std::set<int> levels, sizes;
    for (unsigned seed = 1; seed <= 800; ++seed) {
      Seed(seed);
      RegionType = std::array<const char*, 4>{"Desert", "City-Ruins", "Mountains", "Craters"}[seed % 4];
      RegionExplored = 9;
      Names names;
      names.Region_Name();
      levels.insert(RegionLevel);
      sizes.insert(RegionSize);
      EXPECT_EQ(RegionExplored, 0);
      EXPECT_FALSE((names.name_string1 + names.name_string2).empty());
    }
    EXPECT_EQ(*levels.begin(), level_low);
    EXPECT_EQ(*levels.rbegin(), level_high);
    EXPECT_EQ(static_cast<int>(levels.size()), level_high - level_low + 1);
    EXPECT_EQ(*sizes.begin(), size_low);
    EXPECT_EQ(*sizes.rbegin(), size_high);
  }
}

TEST_F(NamesTest, RegionNameFormsByType) {
  const std::set<std::string> terrains = {" Desert", " Barrens", " Wasteland", " Waste", " Valley", " Drylands"};
  int desert_prefixed = 0, city_plain = 0;
  const int runs = 600;
  for (unsigned seed = 1; seed <= runs; ++seed) {
    Names names;
    Seed(seed);
    RegionType = "Desert";
    names.Region_Name();
    bool terrain = false;
    for (const std::string& t : terrains) terrain = terrain || EndsWith(names.name_string2, t);
    EXPECT_TRUE(terrain) << names.name_string2;
    for (const char* prefix : {"Old ", "Great ", "New ", "St "}) {
      if (names.name_string1.rfind(prefix, 0) == 0) ++desert_prefixed;
    }

    RegionType = "City-Ruins";
    names.Region_Name();
    if (names.name_string2.find(' ') == std::string::npos) ++city_plain;

    // A Mountains or Craters offer after another type on the same object has
    // no second half left over.
    RegionType = seed % 2 ? "Mountains" : "Craters";
    names.Region_Name();
    EXPECT_EQ(names.name_string2, "");
    const std::string& name = names.name_string1;
    if (RegionType == "Mountains") {
      EXPECT_TRUE(name.rfind("Mount ", 0) == 0 || EndsWith(name, " Mountain")) << name;
    } else {
      EXPECT_TRUE(EndsWith(name, " Crater") || EndsWith(name, " Craters")) << name;
    }
  }
  // 4 in 10 carry a prefix; 7 in 10 City-Ruins names end in the ending alone.
  EXPECT_NEAR(desert_prefixed / double(runs), 0.4, 0.08);
  EXPECT_NEAR(city_plain / double(runs), 0.7, 0.08);
}

// The form roll picks one of four names, two built on a fresh town name
// ("<town>" below: the scripted rolls make it Ash + ford, perhaps with a kind
// word behind) and two on a person's first name, the only one of the list.
TEST_F(NamesTest, MountainsAndCratersNamesInEachForm) {
  struct Case {
    const char* type;
    int form;
    const char* name;
  };
  const Case cases[] = {
      {"Mountains", 0, "Mount <town>"},    {"Craters", 0, "<town> Craters"},
      {"Mountains", 1, "Mount Ann"},       {"Craters", 1, "Ann's Craters"},
      {"Mountains", 2, "<town> Mountain"}, {"Craters", 2, "<town> Crater"},
      {"Mountains", 3, "Ann Mountain"},    {"Craters", 3, "Ann's Crater"},
  };
  WriteFile("Settings/Names/Female Names.txt", "Ann");
  const std::string town = "<town>";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " form " + std::to_string(c.form));
    std::string expected = c.name;
    const size_t at = expected.find(town);
    AreaCount = 0;
    NpcGender = 1;
    T_Name = "Stale";
    RegionType = c.type;
    Names names;
    names.name_string2 = " Leftover";
    // Level and size first, then the form; a town name rolls its place word
    // and its ending next.
    std::vector<std::pair<int, int>> rolls = {{3, 0}, {10, 0}, {4, c.form}};
    if (at != std::string::npos) rolls.insert(rolls.end(), {{160, 33}, {61, 49}});
    test::ScriptRolls(rolls);
    names.Region_Name();
    if (at != std::string::npos) {
      EXPECT_TRUE(test::StartsWith(T_Name, "Ashford")) << T_Name;
      expected.replace(at, town.size(), T_Name);
    }
    EXPECT_EQ(names.name_string1, expected);
    EXPECT_EQ(names.name_string2, "");
  }
}

// A person's form whose first name cannot be drawn (its list is missing)
// takes a town in the same shape: the town's form before it in the table.
TEST_F(NamesTest, HillNameWithoutItsFirstNameTakesATown) {
  std::filesystem::remove(dir_ / "Settings/Names/Female Names.txt");
  NpcGender = 1;
  struct Case {
    const char* type;
    int form;
    const char* before;
    const char* after;
  };
  for (auto [type, form, before, after] : {Case{"Mountains", 1, "Mount ", ""}, Case{"Mountains", 3, "", " Mountain"},
                                           Case{"Craters", 1, "", " Craters"}, Case{"Craters", 3, "", " Crater"}}) {
    SCOPED_TRACE(std::string(type) + " " + std::to_string(form));
    RegionType = type;
    T_Name.clear();
    test::ScriptRolls({{3, 0}, {10, 0}, {4, form}});
    Names names;
    names.Region_Name();
    ASSERT_FALSE(T_Name.empty());
    EXPECT_EQ(names.name_string1, before + T_Name + after);
  }
  EXPECT_EQ(test::CountOf(TakeOutput(), "ERROR LOADING FEMALE NAMES\n"), 1);
}

TEST_F(NamesTest, UnknownRegionTypeKeepsBothHalves) {
  Names names;
  names.name_string1 = "Keep";
  names.name_string2 = " This";
  RegionType = "desert";
  names.Region_Name();
  EXPECT_EQ(names.name_string1 + names.name_string2, "Keep This");
}

}  // namespace
}  // namespace vh
