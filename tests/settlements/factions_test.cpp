/*
 * Checks the generator of cult names and the filling of the three faction slots, both of which
 * work through shared globals. A test sets the inputs, such as Factions, RegionType and the random
 * seed, calls the generator and reads the results back from other globals. CultNames leaves the
 * full name in Rand4, its closing word in Op_Name and the member title in FactionRank.
 * FactionGenerator builds a draft in FactionName, FactionType and their companions and copies it
 * into the numbered slots, so values left by an earlier call matter and are reset where a check
 * depends on them.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "combat/state.h"
#include "core/state.h"
#include "names/state.h"
#include "settlements/factions.h"
#include "support/game_fixture.h"
#include "support/text.h"

namespace vh {
namespace {

using test::EndsWith;
using test::StartsWith;

class FactionsTest : public test::GameTest {};

// Group word and member title of a cult name (the prefix taken off first).
std::pair<std::string, std::string> GroupOf(std::string name) {
  // At most one prefix is removed, because the loop stops at the first match. The trailing space
  // in each entry keeps a longer word that merely begins the same way from matching.
  static const char* const kPrefixes[] = {"The Lost ", "Lost ",    "The Drowned ", "Drowned ", "The Dying ",
                                          "Dying ",    "The Deathly ", "Deathly ", "The New ", "New ",
                                          "The Old ",  "Old ",     "The Ancient ", "Ancient "};
  for (const char* prefix : kPrefixes) {
    if (StartsWith(name, prefix)) {
      name = name.substr(std::string(prefix).size());
      break;
    }
  }
  // The group keeps its trailing space, to match the keys of the titles map: "Lost Cult of the Red
  // Storm" gives "Cult " and "of the Red Storm". A name without the joining words gives two empty
  // strings, which the caller's lookup then rejects.
  const size_t of = name.find(" of the ");
  if (of == std::string::npos) return {};
  return {name.substr(0, of + 1), name.substr(of + 1)};
}

TEST_F(FactionsTest, SlotQueriesReadTheThreeSlots) {
  // Slots 2 and 3 share a type so that FirstSlotOf has to pick the lower one. Slot 4 does not
  // exist and reads as type 0, the same value that FirstSlotOf gives when no slot matches.
  FactType2 = 3;
  FactType3 = 3;
  EXPECT_TRUE(AnyFactionOf(3));
  EXPECT_FALSE(AnyFactionOf(1));
  EXPECT_EQ(FactionTypeOf(2), 3);
  EXPECT_EQ(FactionTypeOf(4), 0);
  EXPECT_EQ(FirstSlotOf(3), 2);
  EXPECT_EQ(FirstSlotOf(1), 0);
}

TEST_F(FactionsTest, CultNamesJoinTheirPartsAndCarryTheGroupsTitle) {
  // Titles a group word can come with.
  const std::map<std::string, std::set<std::string>> titles = {
      {"Cult ", {"Adept", "Initiate", "Cultist"}},  {"Church ", {"Monk", "Priest", "Brother"}},
      {"Followers ", {"Follower", "Fighter"}},      {"Brothers ", {"Brother"}},
      {"Children ", {"Child", "Warden"}},           {"Sons ", {"Son"}},
      {"Daughters ", {"Daughter"}},                 {"Sisters ", {"Sister"}},
      {"Men ", {"Brother"}},                        {"Boys ", {"Brother"}},
      {"Champions ", {"Champion"}},                 {"Masters ", {"Low-Master"}},
      {"Creed ", {"Brother"}},                      {"People ", {"Brother"}},
      {"Band ", {"Brother"}},                       {"Communion ", {"Brother"}},
      {"Community ", {"Brother"}},                  {"Congregation ", {"Brother"}},
      {"Order ", {"Warrior"}},                      {"Sect ", {"Brother"}},
      {"Wanderers ", {"Wanderer"}},                 {"Nomads ", {"Nomadic"}},
      {"Chosen ", {"Chosen"}},
  };
  const std::set<std::string> colours = {"Red",   "Blue", "Yellow", "Black", "Orange", "Purple", "Green",
                                         "White", "Pink", "Grey",   "Brown", "Cyan",   "Silver", "Gold"};
  const std::set<std::string> symbols = {"Square", "Circle", "Box",     "Cross",  "Six",      "Five",
                                         "Four",   "Three",  "Two",     "One",    "Zero",     "Elders",
                                         "Cyclone", "Storm", "Triangle", "Sphere", "Shadows", "Light",
                                         "Dragon", "Wasteland"};
  int prefixed = 0, symbol_closings = 0;
  const int runs = 600;
  for (unsigned seed = 1; seed <= runs; ++seed) {
    Seed(seed);
    // Emptied before the call, so that a title left by the previous seed cannot pass for a new
    // one.
    FactionRank.clear();
    CultNames();
    SCOPED_TRACE(Rand4);
    EXPECT_FALSE(FactionRank.empty());
    EXPECT_EQ(MonsterNameOnly, 0);
    // The closing word stays in Op_Name and ends the name.
    EXPECT_TRUE(EndsWith(Rand4, Op_Name));
    auto [group, rest] = GroupOf(Rand4);
    // Stops the test on an unknown group, since titles.at(group) on the next line would throw.
    ASSERT_EQ(titles.count(group), 1u) << "group " << group;
    EXPECT_EQ(titles.at(group).count(FactionRank), 1u) << group << FactionRank;
    // Two spaces in a row would mean that an empty part had been joined into the name.
    EXPECT_EQ(Rand4.find("  "), std::string::npos);
    // The group was read after the prefix was cut off, so a name that does not start with its
    // group must have carried a prefix.
    if (!StartsWith(Rand4, group)) ++prefixed;
    if (symbols.count(Op_Name) != 0) {
      ++symbol_closings;
      // A colour never stands before a symbol.
      const std::string before = Rand4.substr(0, Rand4.size() - Op_Name.size());
      for (const std::string& colour : colours) EXPECT_FALSE(EndsWith(before, colour + " "));
    }
  }
  // Both shares may stray by 0.07. Over 600 names that allows roughly 158 to 242 prefixed ones
  // around the expected 200, and the second share is 0.4224, or about 253 names. The seeds are
  // fixed, so the counts change only when the generator or its order of rolls does.
  EXPECT_NEAR(prefixed / double(runs), 1.0 / 3, 0.07);
  EXPECT_NEAR(symbol_closings / double(runs), 22.0 / 50 * 24 / 25, 0.07);
}

// A first name that cannot be drawn (its list is missing) closes no cult's
// name: the word drawn before it stays.
TEST_F(FactionsTest, CultNamesWithoutTheFirstNameKeepTheWordBeforeIt) {
  std::filesystem::remove(dir_ / "Settings/Names/Male Names.txt");
  NpcGender = 2;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    CultNames();
    SCOPED_TRACE(Rand4);
    EXPECT_FALSE(Op_Name.empty());
    EXPECT_TRUE(EndsWith(Rand4, Op_Name));
    // Dropping the first name must also drop the space that would have joined it on.
    EXPECT_NE(Rand4.back(), ' ');
  }
  // The output of the whole loop is taken at once, so a missing list has to be reported a single
  // time over 300 names, not once per draw.
  EXPECT_EQ(test::CountOf(TakeOutput(), "ERROR LOADING MALE NAMES\n"), 1);
}

// No count, or one that was never set up (below 0), fills nothing and ends.
TEST_F(FactionsTest, NoFactionsLeaveEverythingAsItWas) {
  for (int count : {0, -1, -3}) {
    Factions = count;
    FactName1 = "Old One";
    FactType2 = 3;
    FactName3 = "";
    FactionRank = "Adept";
    // A marker value: it would change if the generator rolled into Randomiser before looking at
    // the count.
    Randomiser = 77;
    Loop1 = 1;
    RegionType = "Desert";
    FactionGenerator();
    EXPECT_EQ(Factions, count);
    EXPECT_EQ(FactName1, "Old One") << count;
    EXPECT_EQ(FactType2, 3) << count;
    EXPECT_EQ(FactName3, "") << count;
    EXPECT_EQ(FactionRank, "Adept") << count;
    EXPECT_EQ(Randomiser, 77) << count;
    EXPECT_EQ(Loop1, 1) << count;
  }
}

// Slots fill from the highest down, each with a kind, a population and a
// name of its kind's forms.
TEST_F(FactionsTest, SlotsFillByKindInTheThreeHeldRegionTypes) {
  std::set<int> kinds_seen;
  for (unsigned seed = 1; seed <= 120; ++seed) {
    Seed(seed);
    // The remainder walks through the region types, seed 1 taking Mountains, seed 2 City-Ruins and
    // seed 3 Desert, which gives 40 seeds to each.
    RegionType = std::array<const char*, 3>{"Desert", "Mountains", "City-Ruins"}[seed % 3];
    RegionName = "Ashgrave";
    // Cleared so that a slot left unfilled shows up as type 0 and fails the range check. Factions
    // must be set again too, because the generator counts it down to 0.
    FactType1 = FactType2 = FactType3 = 0;
    Factions = 3;
    FactionGenerator();
    EXPECT_EQ(Factions, 0);
    EXPECT_EQ(FactionRank, "");
    EXPECT_EQ(Loop1, 0);
    struct Slot {
      const std::string& name;
      int type;
      int pop;
      const std::string& rank;
    };
    for (const Slot& slot : {Slot{FactName1, FactType1, FactPop1, FactRank1}, Slot{FactName2, FactType2, FactPop2, FactRank2},
                             Slot{FactName3, FactType3, FactPop3, FactRank3}}) {
      SCOPED_TRACE(slot.name);
      kinds_seen.insert(slot.type);
      ASSERT_GE(slot.type, 1);
      ASSERT_LE(slot.type, 4);
      EXPECT_GE(slot.pop, 20);
      EXPECT_LE(slot.pop, 100);
      switch (slot.type) {
        case 1:
          EXPECT_TRUE(slot.name == "Ashgrave Nomads" ||
                      (StartsWith(slot.name, "Nomadic ") && slot.name.find("Ashgrave") == std::string::npos));
          break;
        case 2:
          EXPECT_TRUE(slot.name == "Ashgrave Bandits" || slot.name.find("Ashgrave") == std::string::npos);
          break;
        case 3:
          EXPECT_NE(slot.name.find(" of the "), std::string::npos);
          EXPECT_FALSE(slot.rank.empty());
          break;
        case 4:
          EXPECT_TRUE(slot.name == "Ashgrave Tribe" ||
                      (StartsWith(slot.name, "Tribe of ") && slot.name.find("Ashgrave") == std::string::npos));
          break;
      }
      // Titles belong to type 3 alone. FactRank1 to FactRank3 are not cleared between seeds, so
      // this also catches a title surviving from a cult that held the slot earlier.
      if (slot.type != 3) {
        EXPECT_EQ(slot.rank, "");
      }
    }
    // The last faction made (slot 1) is still the draft.
    EXPECT_EQ(FactionName, FactName1);
    EXPECT_EQ(FactionType, FactType1);
  }
  // Makes sure that each branch of the switch above was reached at least once in the 360 slots.
  EXPECT_EQ(kinds_seen, (std::set<int>{1, 2, 3, 4}));
}

// In a Craters region nothing is rolled: the draft as it stands is copied.
TEST_F(FactionsTest, CratersCopyTheDraftUnchanged) {
  RegionType = "Craters";
  FactionName = "Iron Accord";
  FactionType = 5;
  FactionPop = 0;
  // A count of 2 fills slots 2 and 1 and leaves slot 3 empty. The type of 5 lies outside the
  // rolled range of 1 to 4, so finding it in both slots shows that it was copied.
  Factions = 2;
  Randomiser = 41;
  FactionGenerator();
  EXPECT_EQ(FactName2, "Iron Accord");
  EXPECT_EQ(FactName1, "Iron Accord");
  EXPECT_EQ(FactType1, 5);
  EXPECT_EQ(FactType2, 5);
  EXPECT_EQ(FactName3, "");
  EXPECT_EQ(Factions, 0);
  EXPECT_EQ(Randomiser, 41);
}

}  // namespace
}  // namespace vh
