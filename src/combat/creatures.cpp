#include "combat/creatures.h"

#include <string>

#include "combat/combat_roll.h"
#include "combat/creature_table.h"
#include "combat/state.h"
#include "core/state.h"
#include "names/names.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// Chosen from the benchmark (tools/bench.sh): every creature site the game
// has ends well within ten milliseconds, while an ordinary site, whose band
// fits within a few hundred passes, never comes near the cap.
constexpr CreatureBounds kDefaultBounds{4000, 50};
CreatureBounds g_bounds = kDefaultBounds;
CreatureWork g_work{0, 0, 0};

bool g_waive_band_on_first_pass = false;
// Set by MonsterOfKind(0) for one call: the dog, which ForceMonster cannot
// ask for.
bool g_force_dog = false;

struct Band {
  int hp_low, hp_high, str_low, str_high;
};
constexpr int kNone = -1;
//                       hp low high   str low high
const Band kNormalBands[9] = {
    {kNone, 39, kNone, 9},   {kNone, 79, kNone, 14},  {41, 199, 5, 29},
    {81, 299, 6, 49},        {101, 999, 9, 99},       {151, 2499, 11, 249},
    {201, 4999, 14, 499},    {251, 7499, 16, 749},    {501, kNone, 21, kNone},
};
const Band kTitanBands[9] = {
    {kNone, 399, kNone, 29},     {kNone, 799, kNone, 49},     {1001, 1599, 56, 109},
    {1301, 3599, 101, 219},      {1501, 4999, 121, 359},      {2501, kNone, 201, kNone},
    {3001, kNone, 251, kNone},   {3401, kNone, 301, kNone},   {3601, kNone, 351, kNone},
};

bool Within(int value, int low, int high) {
  return (low == kNone || value >= low) && (high == kNone || value <= high);
}

CreatureStats OpStats() { return {Op_Hp, Op_Str, Op_Agi, Op_xp}; }
void StoreOpStats(const CreatureStats& s) {
  Op_Hp = s.hp;
  Op_Str = s.str;
  Op_Agi = s.agi;
  Op_xp = s.xp;
}

// Puts the word in front of the name and applies its rules.
void PutInFront(const CreatureWord& word) {
  Op_Name = word.text + Op_Name;
  CreatureStats s = OpStats();
  ApplyWordRules(word, s);
  StoreOpStats(s);
}

void Append(const CreatureWord& word) {
  Op_Name += word.text;
  CreatureStats s = OpStats();
  ApplyWordRules(word, s);
  StoreOpStats(s);
}

int RangeRoll(int low, int high) {
  if (low == high) return low;
  return CombatRoll(high - low + 1) + low;
}

// The kind's row; false for the mirror below its level (the pass is lost).
bool ApplyKind(int kind) {
  const CreatureKind& row = CreatureKindRow(kind);
  Op_Name += row.name;
  if (row.rule == KindRule::kMirror) {
    if (RegionLevel < kMirrorMinLevel) return false;
    Op_Hp = player_Hp;
    Op_Str = player_Str;
    Op_Agi = player_Agi;
  } else {
    Op_Hp = RangeRoll(row.hp_low, row.hp_high);
    Op_Str = RangeRoll(row.str_low, row.str_high);
    Op_Agi = RangeRoll(row.agi_low, row.agi_high);
  }
  Op_xp = row.xp == kXpFromStats ? platform::Saturate(static_cast<long long>(Op_Hp) + 2LL * Op_Str) : row.xp;
  if (row.human) Op_Human = 1;
  if (row.rule == KindRule::kRaider) ++Op_Raider;
  return true;
}

// A forced kind the generator can honour; anything else draws at random.
bool UsableForcedKind(int kind) {
  if (kind <= 0 || kind >= kCreatureKinds) return false;
  if (kind == kMirrorKind && RegionLevel < kMirrorMinLevel) return false;
  return true;
}

bool FitsBand() {
  if (RegionSubtype == "Hellzone") return Op_Hp >= 301 && Op_Str >= 51;
  if (RegionLevel < 1 || RegionLevel > 9) return true;
  const Band& band = (RegionSubtype == "Titan" ? kTitanBands : kNormalBands)[RegionLevel - 1];
  return Within(Op_Hp, band.hp_low, band.hp_high) && Within(Op_Str, band.str_low, band.str_high);
}

void DressCreature() {
  // Region prefix.
  if (RegionType == "Desert") {
    int roll = CombatRoll(5);
    if (roll == 0) PutInFront(RegionPrefixes()[0]);
    if (roll == 1) PutInFront(RegionPrefixes()[1]);
  } else if (RegionType == "City-Ruins") {
    if (CombatRoll(3) == 0) PutInFront(RegionPrefixes()[2]);
  }
  if (Op_Human == 0 && CombatRoll(10) == 0) PutInFront(RadPrefix());
  if (Op_Human == 0) {
    int roll = CombatRoll(60);
    if (roll < 7) PutInFront(CreatureColours()[roll]);
  }
  int body = CombatRoll(24);
  if (body < 12 && body != 3) PutInFront(BodyWords()[body]);
  Randomiser1 = CombatRoll(4) + 1;
  const int adjectives = Randomiser1;
  for (int n = 0; n < adjectives; ++n) {
    int roll = CombatRoll(75);
    // Whispering, Talking and Tamed fit no person; the roll still counts.
    if (Op_Human == 1 && roll >= 63 && roll <= 65) continue;
    PutInFront(CreatureAdjectives()[roll]);
  }
  if (Op_Human == 0) {
    int roll = CombatRoll(15);
    if (roll >= 1 && roll <= 4) {
      Append(AnimalSuffixes()[roll - 1]);
      if (roll == 1) Op_Human = 1;
    }
  } else if (CombatRoll(10) == 1) {
    Append(CannibalSuffix());
  }
  // Level step.
  Op_Lv = platform::Saturate(static_cast<long long>(RegionLevel) + CombatRoll(9));
  Op_Agi = platform::SaturatingAdd(Op_Agi, Op_Lv);
  Op_Hp = platform::SaturatingAdd(Op_Hp, Op_Lv);
  Op_Str = platform::SaturatingAdd(Op_Str, Op_Lv);
  Op_xp = platform::SaturatingAdd(Op_xp, 3LL * Op_Lv);
}

}  // namespace

void CreatureNameOnly() {
  MonsterNameOnly = 1;
  MonsterGenerator();
}

void MonsterGenerator() {
  bool running = true;
  int passes = 0;
  ++g_work.calls;
  while (running) {
    ++passes;
    ++g_work.passes;
    const bool waive_band = passes > g_bounds.pass_cap || (passes == 1 && g_waive_band_on_first_pass);
    Names names;
    names.Raider_Name();
    names.Npc_Name();
    Op_Boss = 0;
    Op_Human = 0;
    Op_Name.clear();

    int kind = CombatRoll(100);
    if (Op_Mutant == 1) ForceMonster = kFirstMutantKind + CombatRoll(6);
    if (g_force_dog) {
      kind = 0;
    } else if (ForceMonster != 0 && UsableForcedKind(ForceMonster)) {
      kind = ForceMonster;
    }

    if (!ApplyKind(kind)) {
      Op_Raider = 0;
      continue;
    }
    if (MonsterNameOnly == 1) break;

    if (Op_Human == 0 && CombatRoll(10) <= 1 && Op_Name_Temp.empty()) {
      // The first half of a hybrid: its name is kept, its numbers are not,
      // and the second half may not be a person.
      NoMan = 1;
      Op_Name_Temp = Op_Name;
      Op_Name = "Pass";
      Op_Raider = 0;
      continue;
    }

    DressCreature();

    bool accepted = !(NoMan == 1 && Op_Human == 1);
    if (waive_band) {
      accepted = true;
    } else if (!FitsBand()) {
      accepted = false;
    }
    if (accepted && Op_Raider == 2) {
      Op_Name = names.RaidName + " " + names.NpcName;
      Op_Boss = 1;
      Op_Agi = platform::SaturatingMul(Op_Agi, 3);
      Op_Hp = platform::SaturatingMul(Op_Hp, 3);
      Op_Str = platform::SaturatingMul(Op_Str, 3);
      Op_xp = platform::SaturatingMul(Op_xp, 9);
    }
    Op_Raider = 0;
    if (accepted) running = false;
  }

  NoMan = 0;
  Op_Raider = 0;
  if (!Op_Name_Temp.empty()) {
    Op_Name = Op_Name + Op_Name_Temp;
    Op_Hp = platform::SaturatingMul(Op_Hp, 2);
    Op_Str = platform::SaturatingMul(Op_Str, 2);
    Op_Agi = platform::SaturatingMul(Op_Agi, 2);
    Op_xp = platform::SaturatingMul(Op_xp, 4);
  }
  ForceMonster = 0;
  MonsterNameOnly = 0;
  Op_Name_Temp.clear();
  Op_Mutant = 0;
  // Both are modulo bounds in every fight.
  if (Op_Str < 1) Op_Str = 1;
  if (Op_Agi < 1) Op_Agi = 1;
  Loop1 = 0;
}

void MonsterOfKind(int kind) {
  struct DogRequestEnds {
    ~DogRequestEnds() { g_force_dog = false; }
  } dog_request_ends;
  g_force_dog = kind == 0;
  ForceMonster = kind;
  MonsterGenerator();
}

CreatureBounds DefaultCreatureBounds() { return kDefaultBounds; }
CreatureBounds CurrentCreatureBounds() { return g_bounds; }
void SetCreatureBounds(const CreatureBounds& bounds) { g_bounds = bounds; }
CreatureWork CreatureWorkDone() { return g_work; }

void MakePlainRaider() {
  Op_Raider = 0;
  ForceMonster = kRaiderKind;
  MonsterGenerator();
}

void MakeRaiderBoss() {
  int calls_without_boss = 0;
  const long long passes_before = g_work.passes;
  Op_Raider = 0;
  Op_Boss = 0;
  while (Op_Boss == 0) {
    ++Op_Raider;
    ForceMonster = kRaiderKind;
    // Where a raider fits the band only through rare words (a Titan region),
    // every call without a boss runs hundreds or thousands of passes: the
    // pass cap bounds the calls together as well.
    g_waive_band_on_first_pass = calls_without_boss >= g_bounds.boss_calls_before_waiver ||
                                 g_work.passes - passes_before >= g_bounds.pass_cap;
    if (g_waive_band_on_first_pass) ++g_work.boss_waivers;
    MonsterGenerator();
    g_waive_band_on_first_pass = false;
    calls_without_boss = Op_Boss == 1 ? 0 : calls_without_boss + 1;
  }
}

}  // namespace vh
