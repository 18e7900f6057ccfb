/*
 * Checks the raider nicknames and mercenary band names that Names builds from fixed word tables. A
 * roll is used directly as a table index, so the order of the words decides what a seed gives. The
 * latest roll stays in Randomiser, which lets the tests work out the expected word for themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/state.h"
#include "names/names.h"
#include "names/raider_words.h"
#include "platform/random.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class RaiderNamesTest : public test::GameTest {};

TEST_F(RaiderNamesTest, WordTablesHoldTheirWordsInRollOrder) {
  for (auto word : RaiderNicknames) {
    EXPECT_FALSE(word.empty());
    EXPECT_NE(word.front(), ' ') << word;
  }
  for (auto word : RaiderEpithets) {
    // Stops the test on a shorter word, since word[1] is read below.
    ASSERT_GE(word.size(), 2u);
    // The epithet brings its own blank, so "Razor" and " Bandit" join into "Razor Bandit".
    EXPECT_EQ(word.front(), ' ') << "\"" << word << "\" is appended as a word of its own";
    EXPECT_NE(word[1], ' ') << word;
  }
  for (auto word : MercBandWords) {
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(word.find(' '), std::string_view::npos) << word;
  }
  // A few fixed slots, so that a word slipped in or lost shifts them.
  EXPECT_EQ(RaiderNicknames[0], "Razor");
  EXPECT_EQ(RaiderNicknames[52], "the Cur");
  EXPECT_EQ(RaiderNicknames[90], "Wee-Man");
  EXPECT_EQ(RaiderNicknames[96], "the Blizzard");
  EXPECT_EQ(RaiderNicknames[105], "the Careless");
  EXPECT_EQ(RaiderEpithets[3], " Bandit");
  EXPECT_EQ(RaiderEpithets[19], " Founder");
  EXPECT_EQ(RaiderEpithets[23], " Thief");
  EXPECT_EQ(MercBandWords[12], "Infamous");
  EXPECT_EQ(MercBandWords[24], "Deathbound");
}

// A seeded nickname: roll of 106, then roll of 55 (an epithet on 0 to 23).
TEST_F(RaiderNamesTest, SeededRaiderNameFollowsItsRolls) {
  for (unsigned seed : {3u, 11u, 250u, 9001u}) {
    Seed(seed);
    std::string expected(RaiderNicknames[static_cast<size_t>(platform::Rand() % 106)]);
    const int epithet = platform::Rand() % 55;
    // Rolls 24 to 54 add nothing, while 3 adds " Bandit".
    if (epithet < 24) expected += RaiderEpithets[static_cast<size_t>(epithet)];
    Seed(seed);
    Names names;
    // Old text in the field shows whether the generator replaces it or appends to it.
    names.RaidName = "left over";
    names.Raider_Name();
    EXPECT_EQ(names.RaidName, expected) << "seed " << seed;
    // The second roll is made and kept even when it adds no epithet.
    EXPECT_EQ(Randomiser, epithet) << "seed " << seed;
  }
}

TEST_F(RaiderNamesTest, AboutFourInTenNicknamesCarryOneEpithet) {
  int with_epithet = 0;
  const int calls = 5500;
  Names names;
  for (int n = 0; n < calls; ++n) {
    names.Raider_Name();
    ASSERT_FALSE(names.RaidName.empty());
    int epithets = 0;
    for (auto epithet : RaiderEpithets) {
      const std::string tail(epithet);
      // Counts the epithets that end the name. One epithet that was the tail of another would
      // count twice here and fail the check below.
      if (names.RaidName.size() > tail.size() &&
          names.RaidName.compare(names.RaidName.size() - tail.size(), tail.size(), tail) == 0) {
        ++epithets;
      }
    }
    EXPECT_LE(epithets, 1) << names.RaidName;
    with_epithet += epithets;
  }
  // The expected count is 5500 * 24 / 55 = 2400, with 220 allowed either way, about six standard
  // deviations.
  EXPECT_NEAR(with_epithet, calls * 24 / 55, calls / 25);
}

TEST_F(RaiderNamesTest, MercNameIsOneBandWord) {
  std::set<std::string> seen;
  for (int n = 0; n < 500; ++n) {
    Names names;
    names.Merc_Group_Name();
    ASSERT_GE(Randomiser, 0);
    ASSERT_LT(Randomiser, 25);
    EXPECT_EQ(names.MercName, MercBandWords[static_cast<size_t>(Randomiser)]);
    seen.insert(names.MercName);
  }
  // Needs each band word to turn up, and to be distinct, since the set drops duplicates. With 25
  // words, 500 draws miss a given one about once in a billion runs.
  EXPECT_EQ(seen.size(), MercBandWords.size());
}

}  // namespace
}  // namespace vh
