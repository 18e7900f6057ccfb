/*
 * Checks faction names against a second, independent walk through the word tables, then against
 * rules that hold for any roll. The generator takes its type from FactionType and leaves its
 * result in FactionName, both shared globals, and draws from the shared random stream. The main
 * test therefore seeds, predicts, seeds again and generates; an added, dropped or reordered draw
 * on either side makes the two disagree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state.h"
#include "names/faction_words.h"
#include "names/names.h"
#include "platform/random.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

class FactionNamesTest : public test::GameTest {
 protected:
  // FactionType must be set before the call, since the generator takes no argument.
  std::string Generate(int type) {
    FactionType = type;
    Names names;
    names.FactionNameGenerator();
    return FactionName;
  }
};

// The name a run of generator values must give, read straight off the word
// tables: passes of adjective and noun until the adjective holds a word, then
// the middle word and the article.
struct Expected { std::string name; int passes; bool numbered; };
// Consumes random values in exactly the generator's order, so the caller must seed again before
// generating.
Expected ExpectedName(int type) {
  Expected expected{"", 0, false};
  std::string adjective;
  std::string noun;
  // A pass with an empty adjective still draws its noun, and both are thrown away. Skipping that
  // noun draw would shift every later roll.
  while (adjective.empty()) {
    ++expected.passes;
    const int slot = platform::Rand() % 134;
    const bool bandit_only = slot == 88 || slot == 89;
    // Slot 36 holds no word, and slots 88 and 89 count as empty unless the type is 2.
    if (slot != 36 && (!bandit_only || type == 2)) adjective = std::string(FactionAdjectives[static_cast<size_t>(slot)]);
    if (type == 1) {
      noun = std::string(NomadNouns[static_cast<size_t>(platform::Rand() % 101)]);
    } else if (type == 5) {
      const MilitaryUnit& unit = MilitaryUnits[static_cast<size_t>(platform::Rand() % 19)];
      noun = std::string(unit.word);
      expected.numbered = unit.numbered;
      // Only a numbered unit costs this extra draw, so the number of rolls depends on the unit
      // picked.
      if (unit.numbered) noun = std::string(UnitOrdinals[static_cast<size_t>(platform::Rand() % 15)]) + noun;
    } else {
      noun = std::string(FactionNouns[static_cast<size_t>(platform::Rand() % 102)]);
    }
  }
  const int middle = platform::Rand() % 44;
  // Rolls 6 to 9 add the article, four in ten. It is drawn after the middle word, though it stands
  // first in the name.
  if (platform::Rand() % 10 >= 6) adjective = "The " + adjective;
  // No space is added before the noun, because nouns bring their own: "Old-World", "White" and "
  // Creed" give "Old-World White Creed", while a tail such as "watch" gives "Old-Worldwatch".
  expected.name = middle < 23 ? adjective + " " + std::string(FactionMiddleWords[static_cast<size_t>(middle)]) + noun
                              : adjective + noun;
  return expected;
}

TEST_F(FactionNamesTest, SeededNamesFollowTheRollOrderOfEveryType) {
  int repeated_passes = 0;
  int numbered_units = 0;
  for (int type : {0, 1, 2, 3, 4, 5}) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      Seed(seed);
      const Expected expected = ExpectedName(type);
      Seed(seed);
      EXPECT_EQ(Generate(type), expected.name) << "type " << type << ", seed " << seed;
      EXPECT_EQ(FactionType, type);
      EXPECT_GE(Randomiser, 0);
      EXPECT_LT(Randomiser, 10);
      // Three slots in 134 force a redraw for five of the types and one in 134 for type 2, so the
      // 2,400 names should hold about 48.
      if (expected.passes > 1) ++repeated_passes;
      if (expected.numbered) ++numbered_units;
    }
  }
  // The seeds reach the redrawn pass and the numbered units.
  EXPECT_GT(repeated_passes, 0);
  EXPECT_GT(numbered_units, 0);
}

TEST_F(FactionNamesTest, WordTablesHoldTheirWordsInRollOrder) {
  for (size_t slot = 0; slot < FactionAdjectives.size(); ++slot) {
    EXPECT_EQ(FactionAdjectives[slot].empty(), slot == 36) << "slot " << slot;
  }
  const std::vector<std::string_view> tails = {"sun", "moon", "tree", "hill", "watch"};
  // A noun must be a known tail or start with exactly one space; anything else would run words
  // together or leave a double gap.
  auto check_noun = [&](std::string_view word) {
    const bool tail = std::find(tails.begin(), tails.end(), word) != tails.end();
    EXPECT_TRUE(tail || (word.size() > 1 && word[0] == ' ' && word[1] != ' ')) << "\"" << word << "\"";
  };
  for (auto word : NomadNouns) check_noun(word);
  for (auto word : FactionNouns) check_noun(word);
  for (const auto& unit : MilitaryUnits) EXPECT_EQ(unit.word.substr(0, 1), " ");
  for (auto word : UnitOrdinals) EXPECT_EQ(word.substr(0, 1), " ");
  for (auto word : FactionMiddleWords) EXPECT_FALSE(word.empty() || word[0] == ' ');
  int numbered = 0;
  for (const auto& unit : MilitaryUnits) numbered += unit.numbered ? 1 : 0;
  EXPECT_EQ(numbered, 10);
  // These rows pin both position and length: the last index of each table is one below the modulus
  // or limit used in ExpectedName, such as 133 for % 134.
  EXPECT_EQ(FactionAdjectives[88], "Unruly");
  EXPECT_EQ(FactionAdjectives[89], "Unlawful");
  EXPECT_EQ(FactionAdjectives[133], "Old-World");
  EXPECT_EQ(NomadNouns[100], "watch");
  EXPECT_EQ(FactionNouns[101], " Creed");
  EXPECT_EQ(MilitaryUnits[18].word, " Division");
  EXPECT_EQ(FactionMiddleWords[22], "White");
}

bool HasOrdinal(const std::string& name) {
  for (auto ordinal : UnitOrdinals) {
    // The ordinal brings its leading space, so the added one makes the match end at a word's end.
    if (name.find(std::string(ordinal) + " ") != std::string::npos) return true;
  }
  return false;
}

TEST_F(FactionNamesTest, NameFormsByType) {
  for (int type : {0, 1, 2, 3, 4, 5}) {
    int articles = 0;
    int bandit_words = 0;
    int ordinals = 0;
    const int calls = 2000;
    for (int n = 0; n < calls; ++n) {
      const std::string name = Generate(type);
      ASSERT_FALSE(name.empty());
      EXPECT_NE(name.front(), ' ') << name;
      EXPECT_EQ(name.find("  "), std::string::npos) << name;
      if (name.rfind("The ", 0) == 0) ++articles;
      if (name.find("Unruly") != std::string::npos || name.find("Unlawful") != std::string::npos) ++bandit_words;
      if (HasOrdinal(name)) {
        ++ordinals;
        bool before_numbered_unit = false;
        for (const auto& unit : MilitaryUnits) {
          if (!unit.numbered) continue;
          const std::string tail(unit.word);
          // The size test comes first because the unsigned subtraction would wrap on a name
          // shorter than the tail.
          if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
            before_numbered_unit = true;
          }
        }
        EXPECT_TRUE(before_numbered_unit) << name;
      }
    }
    // For 2,000 names this allows 800 articles, give or take 100.
    EXPECT_NEAR(articles, calls * 4 / 10, calls / 20) << "type " << type;
    // Works both ways: the words must turn up for type 2 and must not for the others.
    EXPECT_EQ(bandit_words > 0, type == 2) << "type " << type;
    EXPECT_EQ(ordinals > 0, type == 5) << "type " << type;
  }
}

// A compound tail glues onto the word before it: the adjective, or the
// middle word when there is one.
TEST_F(FactionNamesTest, CompoundTailsJoinTheWordBeforeThem) {
  int compounds = 0;
  for (int n = 0; n < 3000; ++n) {
    const std::string name = Generate(1);
    for (std::string tail : {"sun", "moon", "tree", "hill", "watch"}) {
      if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
        // In "Old-Worldwatch" this is name[14 - 5 - 1], the "d"; the strict size test above keeps
        // the index from going below zero.
        const char before = name[name.size() - tail.size() - 1];
        if (before != ' ') ++compounds;
      }
    }
  }
  EXPECT_GT(compounds, 0);
}

}  // namespace
}  // namespace vh
