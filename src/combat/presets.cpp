/*
 * Loads one of 43 named characters from a table into the opponent record, chosen by the shared
 * variable Preset. NpcPresets rolls health, strength and agility within the row's ranges, sets the
 * name, then derives the xp from the rolled figures or takes it from the row. It writes nothing
 * else but the level, and that only for rows that give one, so other fields such as Op_Human and
 * Op_Boss keep what an earlier opponent left in them.
 */
#include <string>

#include "combat/combat_roll.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/state.h"
#include "platform/numbers.h"

namespace vh {

namespace {

// How a row's xp is found. The three derived rules work on the figures just rolled, so a stronger
// roll of the same character is worth more.
enum class PresetXp {
  kFixed,
  kStrAgiTimes2,  // (Str + Agi) x 2
  kStrAgiTimes3,  // (Str + Agi) x 3
  kHpStr,         // Hp + 2 x Str
};

// Marks a row without a level; it lies outside the levels the table uses, which run from 1 to 25.
constexpr int kNoLevel = -1;

// One character. Ranges include both ends, and equal ends mean a fixed figure. Strength and
// agility must start at 1 or more, because a fight uses both as bounds for its rolls.
struct NamedCharacter {
  const char* name;  // a leading blank leaves room for a caller's name
  int hp_low, hp_high;
  int str_low, str_high;
  int agi_low, agi_high;
  PresetXp xp_rule;
  int xp;            // for kFixed
  int level;         // kNoLevel leaves Op_Lv as it was
};

using P = PresetXp;
// A short form that keeps the level column of the table narrow.
constexpr int N = kNoLevel;

// The named characters, by Preset number 1 to 43.
//  name                            hp           str        agi        xp rule      xp  level
const NamedCharacter kPresets[43] = {
    {"Roving Trader",               160, 309,    3, 14,     2, 8,      P::kStrAgiTimes3, 0, 2},
    {"Roving Black-Blood Cultist",  500, 500,   50, 50,    50, 50,     P::kFixed, 500, 20},
    {"Insane Miner",                150, 249,   20, 20,    10, 10,     P::kFixed, 200, 5},
    {"Training Dummy",              100, 100,    1, 1,      1, 1,      P::kFixed,   5, N},
    {"Rowdy Drunk",                 160, 160,    7, 7,      2, 2,      P::kFixed, 120, N},
    {"Young Vigilante",             240, 240,    9, 9,      6, 6,      P::kFixed, 250, N},
    {"Thug",                        235, 235,    9, 9,      5, 5,      P::kFixed, 245, N},
    {"Rowdy Brawler",               265, 265,   11, 11,     6, 6,      P::kFixed, 325, N},
    {"Violent Madman",              200, 200,   12, 12,     5, 5,      P::kFixed, 315, N},
    {"Wasteland Warrior",           350, 350,   15, 15,     8, 8,      P::kFixed, 425, N},
    {"Travelling Nomad",            285, 285,   25, 25,    11, 11,     P::kFixed, 250, N},
    {"Black-Blood Cultist",         500, 500,   50, 50,    50, 50,     P::kFixed, 500, 20},
    {"Mutated Mad Scientist",       550, 550,  100, 100,   25, 25,     P::kFixed,  80, 25},
    {"Resting Nomad",               285, 285,   26, 26,    10, 10,     P::kFixed, 250, N},
    {"Fugitive",                    170, 170,   12, 12,     5, 5,      P::kFixed, 150, 4},
    {"Defensive Father",            180, 180,   14, 14,     6, 6,      P::kFixed, 200, 1},
    {"Commoner Woman",              120, 120,    5, 5,      7, 7,      P::kFixed, 110, 1},
    {"Commoner Child",               70, 70,     1, 1,      3, 3,      P::kFixed,  20, 1},
    {"Desert Nomad",                300, 300,   23, 23,    10, 10,     P::kFixed, 240, N},
    {"Tumbleweed Monster",          150, 150,   21, 21,     5, 5,      P::kFixed, 180, N},
    {"Desert Devil",                616, 616,   30, 30,    30, 30,     P::kFixed, 616, N},
    {"Sandman",                     666, 666,   29, 29,    19, 19,     P::kFixed, 500, N},
    {"Hermit",                       70, 70,     3, 3,      3, 3,      P::kFixed, 100, N},
    {"Helpless Hermit",              40, 40,     1, 1,      1, 1,      P::kFixed,  50, N},
    {"Hardy Hermit",                140, 140,    6, 6,      6, 6,      P::kFixed, 150, N},
    {" Master Mutant Hunter",       500, 2499, 150, 499,  150, 499,    P::kStrAgiTimes2, 0, N},
    {" Mutant Hunter Captain",      250, 1249,  50, 199,   50, 199,    P::kStrAgiTimes2, 0, N},
    {" Mutant Bane",               1000, 4999, 300, 999,  300, 999,    P::kStrAgiTimes3, 0, N},
    {" Mutant Hunter",              125, 624,   50, 149,   50, 149,    P::kStrAgiTimes2, 0, N},
    {" The Mutant Hunter",          250, 1499,  50, 199,   50, 199,    P::kStrAgiTimes2, 0, N},
    {"Mountain Hermit",              75, 75,     4, 4,      4, 4,      P::kFixed, 125, N},
    {"Helpless Mountain Hermit",     45, 45,     2, 2,      2, 2,      P::kFixed,  75, N},
    {"Hardy Mountain Hermit",       175, 175,    7, 7,      7, 7,      P::kFixed, 200, N},
    {"Mad Woman",                   120, 120,    8, 8,      4, 4,      P::kFixed, 255, N},
    {"Witch of the Vharne",         350, 350,   15, 15,    10, 10,     P::kFixed, 555, N},
    {"Wasteland Bard",              210, 210,   11, 11,     6, 6,      P::kFixed, 245, N},
    {"Six String Samurai",         1000, 3499, 250, 799,  250, 799,    P::kStrAgiTimes3, 0, N},
    {"Greasy Crotch-Goblin",         70, 70,     6, 6,      7, 7,      P::kFixed,  55, N},
    {" Mountain Monk",              100, 699,   25, 74,    25, 124,    P::kStrAgiTimes2, 0, N},
    {"Scavenger",                    50, 149,    5, 19,     5, 9,      P::kStrAgiTimes2, 0, N},
    {"Mad Man",                      75, 204,    5, 19,     6, 13,     P::kStrAgiTimes2, 0, N},
    {"Rabid Child",                  20, 59,     3, 6,      6, 11,     P::kStrAgiTimes2, 0, N},
    {"Lil' Green Ghoul",             25, 74,     3, 7,      2, 6,      P::kHpStr, 0, N},
};

// The trader rolls its agility first; every other row health, strength, agility.
constexpr int kAgilityFirst = 1;
// This one joins its name to whatever the record already holds.
constexpr int kAppendsName = 43;

// Both ends can come up: 160 to 309 draws one of 150 values, 0 to 149, and adds 160. Equal ends
// return at once without a draw, so a row of fixed figures uses up no random numbers.
int RangeRoll(int low, int high) {
  if (low == high) return low;
  return CombatRoll(high - low + 1) + low;
}

}  // namespace

void NpcPresets() {
  // A number outside the table leaves the whole opponent record as it was, and keeps the index
  // below in range.
  if (Preset < 1 || Preset > 43) return;
  const NamedCharacter& row = kPresets[Preset - 1];
  // The order decides which draw goes to which figure, so swapping these lines would give
  // different characters from the same run of random numbers.
  if (Preset == kAgilityFirst) {
    Op_Agi = RangeRoll(row.agi_low, row.agi_high);
    Op_Hp = RangeRoll(row.hp_low, row.hp_high);
    Op_Str = RangeRoll(row.str_low, row.str_high);
  } else {
    Op_Hp = RangeRoll(row.hp_low, row.hp_high);
    Op_Str = RangeRoll(row.str_low, row.str_high);
    Op_Agi = RangeRoll(row.agi_low, row.agi_high);
  }
  if (Preset == kAppendsName) {
    Op_Name += row.name;
  } else {
    // Replaces the old name, also for the rows with a leading blank. A caller that wants a name in
    // front must therefore add it after this call, not before.
    Op_Name = row.name;
  }
  // Added as long long so the sum cannot overflow before it is saturated. A trader with strength
  // 14 and agility 8 has 22 here, and its rule of three times makes 66 xp.
  const long long str_agi = static_cast<long long>(Op_Str) + Op_Agi;
  switch (row.xp_rule) {
    case P::kFixed: Op_xp = row.xp; break;
    case P::kStrAgiTimes2: Op_xp = platform::Saturate(str_agi * 2); break;
    case P::kStrAgiTimes3: Op_xp = platform::Saturate(str_agi * 3); break;
    // A ghoul with health 74 and strength 7 is worth 74 + 14 = 88 xp.
    case P::kHpStr: Op_xp = platform::Saturate(Op_Hp + 2LL * Op_Str); break;
  }
  // Without a level in the row, Op_Lv still holds the previous opponent's level.
  if (row.level != kNoLevel) Op_Lv = row.level;
}

}  // namespace vh
