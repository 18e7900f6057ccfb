/*
 * Pins down the creature word tables and the arithmetic that turns words into stats. The first
 * test checks rows at fixed indexes, so a reordered table shows up there. The others start from
 * known CreatureStats, let ApplyWordRules or ApplyStatOp change them in place and compare the
 * figures. Adjectives are looked up by text, body words and colours by index.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "combat/creature_table.h"
#include "combat_fixture.h"

namespace vh {
namespace {

class CreatureTableTest : public test::CombatTest {};

// The first row with the text wins, so "Raging ", which stands at both 30 and 58, gives row 30. An
// unknown word fails the test but still yields row 0, since a reference must refer to something.
const CreatureWord& Adjective(const std::string& text) {
  for (const CreatureWord& word : CreatureAdjectives()) {
    if (text == word.text) return word;
  }
  ADD_FAILURE() << "no adjective " << text;
  return CreatureAdjectives()[0];
}

TEST_F(CreatureTableTest, KindsAndWordLists) {
  int humans = 0;
  for (int kind = 0; kind < kCreatureKinds; ++kind) humans += CreatureKindRow(kind).human ? 1 : 0;
  EXPECT_EQ(humans, 19);
  EXPECT_STREQ(CreatureKindRow(0).name, "Dog");
  EXPECT_STREQ(CreatureKindRow(kRaiderKind).name, "Raider");
  EXPECT_EQ(CreatureKindRow(kRaiderKind).rule, KindRule::kRaider);
  EXPECT_STREQ(CreatureKindRow(kMirrorKind).name, "Mirror-Mutant");
  EXPECT_STREQ(CreatureKindRow(99).name, "Blob");
  EXPECT_STREQ(CreatureKindRow(51).name, "Mountain Lion");
  EXPECT_EQ(CreatureKindRow(53).hp_low, 169);
  EXPECT_STREQ(CreatureAdjectives()[30].text, "Raging ");
  EXPECT_STREQ(CreatureAdjectives()[58].text, "Raging ");
  EXPECT_STREQ(CreatureAdjectives()[74].text, "Flying ");
  EXPECT_STREQ(BodyWords()[3].text, "");
  EXPECT_STREQ(BodyWords()[11].text, "Blind ");
  EXPECT_STREQ(CreatureColours()[4].text, "Rainbow ");
  EXPECT_STREQ(AnimalSuffixes()[0].text, "-Man");
}

// One row a word: the numbers before, the numbers after.
TEST_F(CreatureTableTest, WordRules) {
  struct Case {
    const char* word;
    CreatureStats before;
    CreatureStats after;
  };
  // Starting from 1 shows where a stat may go: Half Dead and Dying leave it at 1, while Insane
  // takes strength to -1, so there is no general floor.
  const Case cases[] = {
      {"Fat ", {10, 4, 5, 10}, {10, 4, 2, 4}},                // 5 + 2.5 -> 7, 7 / 2.5 -> 2
      {"Half Dead ", {1, 1, 1, 1}, {1, 1, 1, 1}},
      {"Dying ", {1, 1, 1, 1}, {1, 1, 1, 1}},
      {"Cancerous ", {7, 1, 1, 9}, {3, 1, 1, 4}},
      {"Sickly ", {10, 10, 1, 10}, {8, 10, 1, 5}},             // 12 / 1.5, 12 / 1.1, 13 / 2.5
      {"Weak ", {10, 10, 1, 10}, {5, 6, 1, 6}},                // 10 x 0.6 and x 0.7 truncate low
      {"Infected ", {9, 3, 2, 18}, {4, 6, 3, 4}},
      {"Elder ", {1, 1, 1, 1}, {6, 6, 6, 16}},
      {"Immortal ", {1, 1, 1, 1}, {420, 1, 1, 240}},
      {"Dire ", {10, 10, 10, 10}, {15, 15, 15, 45}},
      {"Insane ", {1, 1, 1, 1}, {1, -1, 1, 3}},
      {"Young ", {10, 10, 10, 11}, {5, 8, 10, 9}},             // 13 / 1.3 falls just below 10
      {"Flying ", {10, 10, 10, 10}, {11, 11, 28, 60}},         // 1.2 and 2.9 lie just below
  };
  for (const Case& c : cases) {
    CreatureStats stats = c.before;
    ApplyWordRules(Adjective(c.word), stats);
    EXPECT_EQ(stats.hp, c.after.hp) << c.word;
    EXPECT_EQ(stats.str, c.after.str) << c.word;
    EXPECT_EQ(stats.agi, c.after.agi) << c.word;
    EXPECT_EQ(stats.xp, c.after.xp) << c.word;
  }
}

// The stats are not reset between the two words: Agile works on the 1 that Blind left, not on the
// original 9.
TEST_F(CreatureTableTest, BlindSetsAgilityAndAgileBuildsOnIt) {
  CreatureStats stats{20, 5, 9, 30};
  ApplyWordRules(BodyWords()[11], stats);
  EXPECT_EQ(stats.agi, 1);
  EXPECT_EQ(stats.xp, 16);
  ApplyWordRules(Adjective("Agile "), stats);
  EXPECT_EQ(stats.agi, 4);
}

// As doubles, 0.1 lies slightly above one tenth and 0.3 slightly below three tenths. The exact
// results, 79.99... and 2.99..., truncate to 79 and 2; rounding to double first would give 80 and
// 3.
TEST_F(CreatureTableTest, DecimalFactorsTruncateAtFullPrecision) {
  CreatureStats stats{8, 0, 0, 0};
  ApplyStatOp({Stat::kHp, StatOpKind::kDivF, 0.1, 0}, stats);
  EXPECT_EQ(stats.hp, 79);
  stats = {10, 10, 10, 10};
  ApplyStatOp({Stat::kHp, StatOpKind::kMulF, 0.3, 0}, stats);
  EXPECT_EQ(stats.hp, 2);
}

// The starting values fit an int but their products do not, and signed overflow is undefined, so
// results must stop at INT_MAX.
TEST_F(CreatureTableTest, StrongCombinationsSaturate) {
  CreatureStats stats{INT_MAX / 2, INT_MAX / 3, INT_MAX / 2, INT_MAX / 2};
  ApplyWordRules(CreatureColours()[4], stats);  // Rainbow: x 25 and x 50
  EXPECT_EQ(stats.hp, INT_MAX);
  EXPECT_EQ(stats.str, INT_MAX);
  EXPECT_EQ(stats.agi, INT_MAX);
  EXPECT_EQ(stats.xp, INT_MAX);
  ApplyWordRules(Adjective("Pulsating "), stats);  // a decimal factor on a saturated value
  EXPECT_EQ(stats.hp, INT_MAX);
}

TEST_F(CreatureTableTest, MutatedMultipliesOrDividesStrength) {
  struct Case {
    int roll2, roll3, after;
  };
  // A first roll of 1 divides strength by the second roll plus one: 5 / 2 gives 2. A first roll of
  // 0 multiplies instead: 5 x 3 gives 15.
  for (auto [roll2, roll3, after] : {Case{1, 0, 5}, Case{1, 1, 2}, Case{1, 2, 1}, Case{0, 2, 15}}) {
    ScriptCombatRolls({roll2, roll3});
    CreatureStats stats{10, 5, 5, 10};
    ApplyWordRules(Adjective("Mutated "), stats);
    EXPECT_EQ(stats.str, after) << roll2 << " " << roll3;
  }
}

}  // namespace
}  // namespace vh
