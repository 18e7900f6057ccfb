#pragma once
// The creature generator's data: the 100 base kinds and the words that dress
// a creature, each word with the rule by which it changes the numbers.
#include <array>

namespace vh {

// The four numbers a word can change.
enum class Stat { kHp, kStr, kAgi, kXp };

enum class StatOpKind {
  kNone,
  kAdd,      // v + a
  kMul,      // v x a (whole numbers)
  kMulF,     // v x a (a decimal factor)
  kAddMul,   // (v + a) x b
  kAddDiv,   // (v + a) / b, integer division
  kAddDivF,  // (v + a) / b, b a decimal factor
  kDiv,      // v / a, integer division
  kSet,      // a
  kAddF,     // v + a, a decimal amount, truncated
  kDivF,     // v / a, a decimal factor
  kMutated,  // a roll of 2: strength times or divided by a roll of 3 plus 1
};

struct StatOp {
  Stat stat = Stat::kHp;
  StatOpKind kind = StatOpKind::kNone;
  double a = 0;
  double b = 0;
};

struct CreatureWord {
  const char* text;
  std::array<StatOp, 5> ops;
};

// What a kind's row asks of the generator beyond its numbers.
enum class KindRule { kNone, kRaider, kMirror };

struct CreatureKind {
  const char* name;
  int hp_low, hp_high;    // equal ends: a fixed value, else one roll of the range
  int str_low, str_high;
  int agi_low, agi_high;
  int xp;                 // kXpFromStats: Hp + 2 x Str of the rolled values
  bool human;
  KindRule rule;
};
constexpr int kXpFromStats = -1;

// The numbers a word works on. Every rule is worked out in 64 bits and
// saturated to the int range, so strong combinations cannot wrap around.
struct CreatureStats {
  int hp = 0;
  int str = 0;
  int agi = 0;
  int xp = 0;
};

constexpr int kCreatureKinds = 100;
constexpr int kDogKind = 0;
constexpr int kRatKind = 9;
constexpr int kAntKind = 10;
constexpr int kWolfKind = 11;
constexpr int kRaiderKind = 13;
constexpr int kWaspKind = 16;
constexpr int kWastelanderKind = 33;
constexpr int kMongrelKind = 43;
constexpr int kHoundKind = 44;
constexpr int kMuttKind = 45;
constexpr int kWalkingCorpseKind = 82;
constexpr int kMirrorKind = 76;
constexpr int kFirstMutantKind = 70;
constexpr int kMirrorMinLevel = 7;

const CreatureKind& CreatureKindRow(int kind);

// The word lists, indexed by the roll that picks them (an empty text: no word).
const std::array<CreatureWord, 3>& RegionPrefixes();   // "Sand ", "Desert ", "Ash "
const CreatureWord& RadPrefix();
const std::array<CreatureWord, 7>& CreatureColours();
const std::array<CreatureWord, 12>& BodyWords();       // roll 3 has no word
const std::array<CreatureWord, 75>& CreatureAdjectives();
const std::array<CreatureWord, 4>& AnimalSuffixes();   // rolls 1 to 4 of 15
const CreatureWord& CannibalSuffix();

// Applies one rule (or all rules of a word, in order) to the numbers.
void ApplyStatOp(const StatOp& op, CreatureStats& stats);
void ApplyWordRules(const CreatureWord& word, CreatureStats& stats);

}  // namespace vh
