/*
 * Holds the constant data from which creatures are put together, and the small interpreter that
 * applies it. A base kind supplies the starting numbers, and each word carries up to five rules
 * that change one number apiece. The caller picks rows and words by its own rolls, fills a
 * CreatureStats and passes it through ApplyWordRules word by word, so each rule works on what the
 * rules before it left behind. The tables never change; the stats belong to the caller. The one
 * rule that rolls dice is the one for "Mutated ", so the others give the same result for the same
 * input.
 */
#include "combat/creature_table.h"

#include <cmath>

#include "combat/combat_roll.h"
#include "platform/numbers.h"

namespace vh {

namespace {

using K = StatOpKind;
constexpr Stat H = Stat::kHp;
constexpr Stat S = Stat::kStr;
constexpr Stat A = Stat::kAgi;
constexpr Stat X = Stat::kXp;

// The amount may be negative and loses any fraction when applied. No floor at zero is kept:
// "Insane " turns a strength of 1 into -1, which CombatRoll then treats as a bound of 1.
constexpr StatOp Add(Stat s, double v) { return {s, K::kAdd, v, 0}; }
// For whole factors only. The factor is cut to an integer when applied, so 1.5 would act as 1 and
// change nothing; decimal factors belong in MulF.
constexpr StatOp Mul(Stat s, double v) { return {s, K::kMul, v, 0}; }
constexpr StatOp MulF(Stat s, double f) { return {s, K::kMulF, f, 0}; }
// The amount goes in before the multiplication: "Two-Headed " takes strength 3 to (3 + 1) x 2 = 8,
// not 7.
constexpr StatOp AddMul(Stat s, double add, double m) { return {s, K::kAddMul, add, m}; }
// The divisor is cut to an integer, so it must be at least 1 or the division would be by zero.
// Where the amount equals the divisor, a number that was not negative ends at 1 or more: "Dying "
// leaves 1 health at (1 + 3) / 3 = 1.
constexpr StatOp AddDiv(Stat s, double add, double d) { return {s, K::kAddDiv, add, d}; }
// Only the divisor may be a decimal here; the amount is still cut to a whole number. "Crusty "
// takes 10 health to (10 + 2) / 1.5 = 8.
constexpr StatOp AddDivF(Stat s, double add, double f) { return {s, K::kAddDivF, add, f}; }
// With no amount added first, small values reach 0: "Wounded " takes 1 xp to 0. "Infected " lists
// this rule twice, so 10 xp goes to 5 and then to 2.
constexpr StatOp Div(Stat s, double d) { return {s, K::kDiv, d, 0}; }
// Throws away whatever earlier rules built up: "Blind " leaves agility 1 whether it was 3 or 30.
// Words applied later can still raise it again.
constexpr StatOp Set(Stat s, double v) { return {s, K::kSet, v, 0}; }
// Cuts the sum back to a whole number before the next rule sees it. "Fat " pairs it with DivF:
// agility 8 becomes 10.5, is cut to 10, and 10 / 2.5 gives 4.
constexpr StatOp AddF(Stat s, double v) { return {s, K::kAddF, v, 0}; }
constexpr StatOp DivF(Stat s, double f) { return {s, K::kDivF, f, 0}; }
// Carries no amounts, because the direction and the size of the change are rolled when the rule is
// applied. Strength is fixed here as its target.
constexpr StatOp Mutated() { return {S, K::kMutated, 0, 0}; }

constexpr bool kHuman = true;
constexpr bool kBeast = false;
// A marker, not a real amount, so it has to be replaced by the computed xp before any word is
// applied; otherwise a doubling would act on -1. A Looter rolled with 100 health and 20 strength
// is worth 100 + 2 x 20 = 140.
constexpr int R = kXpFromStats;
// Fills the last column of the rows that need nothing special; Raider and Mirror-Mutant are the
// two rows that carry a rule.
constexpr KindRule kNo = KindRule::kNone;

// The base kinds, by creature number.
//  name                 hp         str       agi      xp  human   rule
const CreatureKind kKinds[kCreatureKinds] = {
    {"Dog",              15, 15,    3, 3,     5, 5,    10, kBeast, kNo},
    {"Cat",              10, 10,    2, 2,     8, 8,     8, kBeast, kNo},
    {"Bear",            180, 180,  10, 10,    4, 4,   140, kBeast, kNo},
    {"Scorpion",          5, 5,     3, 3,     3, 3,     3, kBeast, kNo},
    {"Spider",            3, 3,     2, 2,     4, 4,     3, kBeast, kNo},
    {"Pigeon",           10, 10,    2, 2,     7, 7,     6, kBeast, kNo},
    {"Seagull",          12, 12,    3, 3,     6, 6,     7, kBeast, kNo},
    {"Hawk",             15, 15,    4, 4,     7, 7,     8, kBeast, kNo},
    {"Cockroach",         1, 1,     1, 1,     3, 3,     2, kBeast, kNo},
    {"Rat",               5, 5,     1, 1,     5, 5,     3, kBeast, kNo},
    {"Ant",               1, 1,     1, 1,     1, 1,     1, kBeast, kNo},
    {"Wolf",             18, 18,    4, 4,     5, 5,    15, kBeast, kNo},
    {"Cobra",            20, 20,    5, 5,     3, 3,    22, kBeast, kNo},
    {"Raider",          100, 100,   6, 6,     3, 3,   110, kHuman, KindRule::kRaider},
    {"Mad Shaman",      300, 300,   5, 5,     3, 3,   250, kHuman, kNo},
    {"Fly",               1, 1,     1, 1,     1, 1,     1, kBeast, kNo},
    {"Wasp",              2, 2,     2, 2,     5, 5,     5, kBeast, kNo},
    {"Tribal Warrior",  150, 150,   7, 7,     4, 4,   250, kHuman, kNo},
    {"Tribal Champion", 210, 210,  10, 10,    5, 5,   350, kHuman, kNo},
    {"Tribal Hunter",   180, 180,   9, 9,     6, 6,   300, kHuman, kNo},
    {"Goat",             20, 20,    8, 8,     4, 4,    40, kBeast, kNo},
    {"Blackfrog",        30, 30,   25, 25,    2, 2,   110, kBeast, kNo},
    {"Blood-Frog",       50, 50,   15, 15,    3, 3,   120, kBeast, kNo},
    {"Boar",            120, 120,  10, 10,    4, 4,   130, kBeast, kNo},
    {"Pig",              40, 40,    3, 3,     4, 4,    40, kBeast, kNo},
    {"Rabbit",           10, 10,    2, 2,    10, 10,   35, kBeast, kNo},
    {"Guinea Pig",        9, 9,     3, 3,     5, 5,    30, kBeast, kNo},
    {"Gecko",            25, 25,    3, 3,     4, 4,    40, kBeast, kNo},
    {"Beetle",            2, 2,     2, 2,     2, 2,     6, kBeast, kNo},
    {"Leech",             2, 2,     1, 1,     1, 1,     5, kBeast, kNo},
    {"Bat",              25, 25,    2, 2,     7, 7,    60, kBeast, kNo},
    {"Tusked-Boar",     150, 150,  30, 30,    5, 5,   220, kBeast, kNo},
    {"Worm",              1, 1,     1, 1,     1, 1,     3, kBeast, kNo},
    {"Wastelander",      50, 249,   5, 44,    1, 20,    R, kHuman, kNo},
    {"Beast",            40, 40,   15, 15,   10, 10,   80, kBeast, kNo},
    {"Walking Fly-Trap",120, 120,  12, 12,    5, 5,   170, kBeast, kNo},
    {"Coyote",           16, 16,    3, 3,     6, 6,    13, kBeast, kNo},
    {"Crow",             11, 11,    5, 5,     9, 9,     9, kBeast, kNo},
    {"Hawk",             18, 18,    8, 8,     7, 7,    15, kBeast, kNo},
    {"Eagle",            20, 20,    9, 9,     9, 9,    29, kBeast, kNo},
    {"Crab",             20, 20,   10, 10,   11, 11,   34, kBeast, kNo},
    {"Iguana",           14, 14,    4, 4,     7, 7,    26, kBeast, kNo},
    {"Snail",             5, 5,     2, 2,     1, 1,     6, kBeast, kNo},
    {"Mongrel",          14, 14,    4, 4,     5, 5,    11, kBeast, kNo},
    {"Hound",            16, 16,    6, 6,     6, 6,    21, kBeast, kNo},
    {"Mutt",             13, 13,    3, 3,     4, 4,    10, kBeast, kNo},
    {"Vermin",            6, 6,     2, 2,     5, 5,     6, kBeast, kNo},
    {"Slime",            30, 129,   6, 35,    1, 20,    R, kBeast, kNo},
    {"Blackwidow",        6, 6,    20, 20,    4, 4,    35, kBeast, kNo},
    {"Insect",            9, 9,     4, 4,     5, 5,    27, kBeast, kNo},
    {"Lizard",           27, 27,    5, 5,     5, 5,    49, kBeast, kNo},
    {"Mountain Lion",    35, 35,   11, 11,    8, 8,    50, kBeast, kNo},
    {"Slug",              5, 5,     2, 2,     2, 2,     8, kBeast, kNo},
    {"Bull",            169, 169,  33, 33,    6, 6,   250, kBeast, kNo},
    {"Mantis",           12, 12,    5, 5,     8, 8,    57, kBeast, kNo},
    {"Abomination",     110, 110,   7, 7,     4, 4,   160, kBeast, kNo},
    {"Beast",           115, 115,   8, 8,     5, 5,   196, kBeast, kNo},
    {"Mole",              8, 8,     3, 3,     7, 7,    14, kBeast, kNo},
    {"Fox",              12, 12,    3, 3,     5, 5,    12, kBeast, kNo},
    {"Vulture",          23, 23,   10, 10,    7, 7,    21, kBeast, kNo},
    {"Owl",               9, 9,     5, 5,     7, 7,    13, kBeast, kNo},
    {"Thing",           125, 125,   9, 9,     8, 8,   235, kBeast, kNo},
    {"Maggot",            1, 1,     1, 1,     1, 1,     3, kBeast, kNo},
    {"Weasel",            9, 9,     3, 3,     5, 5,    11, kBeast, kNo},
    {"Lobster",          17, 17,    4, 4,     5, 5,    19, kBeast, kNo},
    {"Ram",             115, 115,  11, 11,    3, 3,   150, kBeast, kNo},
    {"Sheep",            35, 35,    3, 3,     5, 5,    42, kBeast, kNo},
    {"Flea",              1, 1,     1, 1,     1, 1,     3, kBeast, kNo},
    {"Hyena",            35, 35,    7, 7,     7, 7,    51, kBeast, kNo},
    {"Looter",           50, 249,   5, 34,    1, 10,    R, kHuman, kNo},
    {"Super-Ghoul",     150, 549,   5, 24,    1, 20,    R, kHuman, kNo},
    {"Ghoul",            50, 149,   5, 14,    1, 10,    R, kHuman, kNo},
    {"Super-Mutant",    200, 799,  15, 84,    5, 54,    R, kHuman, kNo},
    {"Mutant",          100, 399,   5, 39,    1, 20,    R, kHuman, kNo},
    {"Freak",            50, 149,   5, 14,    1, 10,    R, kHuman, kNo},
    {"Rotter",           40, 119,   4, 11,    1, 8,     R, kHuman, kNo},
    {"Mirror-Mutant",     0, 0,     0, 0,     0, 0,     R, kHuman, KindRule::kMirror},
    {"Horse",           125, 125,  15, 15,   12, 12,  300, kBeast, kNo},
    {"Mere",            120, 120,  13, 13,    9, 9,   180, kBeast, kNo},
    {"Mule",            105, 105,  13, 13,    8, 8,   190, kBeast, kNo},
    {"Donkey",          115, 115,  14, 14,    8, 8,   210, kBeast, kNo},
    {"Weasel",           10, 10,    4, 4,     6, 6,    15, kBeast, kNo},
    {"Walking Corpse",   40, 119,   4, 23,    1, 10,    R, kHuman, kNo},
    {"Jackal",           15, 15,    3, 3,     7, 7,    13, kBeast, kNo},
    {"Rover",            45, 154,   3, 14,    2, 13,    R, kHuman, kNo},
    {"Hunter",           65, 194,   5, 18,    4, 18,    R, kHuman, kNo},
    {"Raven",            15, 15,    7, 7,     9, 9,    12, kBeast, kNo},
    {"Killer",           63, 187,   6, 20,    4, 16,    R, kHuman, kNo},
    {"Cow",             139, 139,   8, 8,     5, 5,    90, kBeast, kNo},
    {"Lemur",            11, 11,    2, 2,     8, 8,     9, kBeast, kNo},
    {"Deer",             13, 13,    3, 3,    11, 11,   68, kBeast, kNo},
    {"Crocodile",       140, 140,  11, 11,    7, 7,   160, kBeast, kNo},
    {"Alligator",       170, 170,  19, 19,    7, 7,   220, kBeast, kNo},
    {"Horror",          100, 199,  10, 19,    6, 11,    R, kBeast, kNo},
    {"Scavenger",        52, 256,   6, 47,    2, 22,    R, kHuman, kNo},
    {"Caterpillar",       2, 2,     1, 1,     1, 1,     4, kBeast, kNo},
    {"Butterfly",         3, 3,     2, 2,     8, 8,    21, kBeast, kNo},
    {"Moth",              2, 2,     3, 3,     7, 7,    19, kBeast, kNo},
    {"Amoeba",           25, 25,    6, 6,     7, 7,    50, kBeast, kNo},
    {"Blob",             30, 30,    3, 3,     3, 3,    25, kBeast, kNo},
};

// Region prefixes: Desert roll of 5 gives 0 and 1, City-Ruins roll of 3 gives 0.
const std::array<CreatureWord, 3> kRegionPrefixes = {{
    {"Sand ", {Add(A, 1)}},
    {"Desert ", {Add(S, 1)}},
    {"Ash ", {Add(S, 1)}},
}};

// Turns a Rat of 5 health, 1 strength, 5 agility and 3 xp into 10, 3, 10 and 12. The battle code
// searches Op_Name for this text to decide whether a hit adds rads, so a change of spelling must
// be made in both places.
const CreatureWord kRadPrefix = {"Rad-", {Mul(H, 2), Mul(S, 3), Mul(A, 2), Mul(X, 4)}};

// Colours, by the roll of 60 (7 to 59 give none).
const std::array<CreatureWord, 7> kColours = {{
    {"Red ", {MulF(H, 1.3), MulF(S, 1.2), MulF(X, 1.5)}},
    {"Black ", {Mul(H, 2), Mul(S, 2), Mul(X, 4)}},
    {"Purple ", {MulF(H, 1.5), MulF(S, 1.5), Mul(X, 3)}},
    {"Green ", {Mul(H, 5), Mul(X, 5)}},
    {"Rainbow ", {Mul(S, 25), Mul(H, 25), Mul(A, 25), Mul(X, 50)}},
    {"Blue ", {Mul(S, 2), Mul(A, 2), Mul(X, 4)}},
    {"Orange ", {MulF(H, 1.6), MulF(S, 1.4), MulF(X, 1.8)}},
}};

// Body words, by the roll of 24 (3 and 12 to 23 give none).
const std::array<CreatureWord, 12> kBodyWords = {{
    {"Two-Headed ", {AddMul(S, 1, 2), Mul(X, 2)}},
    {"Three-Eyed ", {Add(A, 5), Add(X, 5)}},
    {"One-Eyed ", {AddDiv(A, 1, 2), Add(X, 2)}},
    {"", {}},
    {"Headless ", {Add(A, -1), Add(S, 5), Add(X, 4)}},
    {"Horned ", {Mul(H, 2), Mul(X, 2)}},
    {"Tri-Horned ", {Mul(H, 3), Mul(X, 3)}},
    {"Eye-faced ", {AddMul(A, 1, 5), Mul(X, 3)}},
    {"Three-Headed ", {AddMul(S, 2, 3), Mul(X, 3)}},
    {"Two-Faced ", {AddMul(S, 1, 2), Mul(X, 2)}},
    {"Bloat Brained ", {MulF(S, 1.5), Mul(X, 3)}},
    {"Blind ", {Set(A, 1), AddDiv(X, 2, 2)}},
}};

// Adjectives, by the roll of 75.
const std::array<CreatureWord, 75> kAdjectives = {{
    {"Angry ", {Add(S, 5), Add(X, 5)}},
    {"Deranged ", {Add(S, 2), Add(X, 2)}},
    {"Half Dead ", {AddDiv(H, 1, 2)}},
    {"Irradiated ", {Mul(X, 2)}},
    {"Furious ", {Add(S, 8), Add(X, 8)}},
    {"Insane ", {Add(S, -2), Add(X, 2)}},
    {"Armoured ", {Mul(H, 2), Mul(X, 2)}},
    {"Heavily Armoured ", {Mul(H, 3), Mul(X, 3)}},
    {"Partially Invisible ", {AddMul(A, 1, 2), Mul(X, 2)}},
    {"Wounded ", {AddDiv(H, 2, 2), Div(X, 2)}},
    {"Cancerous ", {AddDiv(H, 3, 3), Div(X, 2)}},
    {"Mutated Giant ", {AddMul(S, 3, 2), Mul(X, 2)}},
    {"Giant ", {AddMul(S, 3, 2), Mul(X, 2)}},
    {"Dying ", {AddDiv(H, 3, 3)}},
    {"Mutated ", {Mutated()}},
    {"Monstrous ", {Mul(H, 2), Mul(S, 2), Mul(X, 5)}},
    {"Super ", {Mul(H, 3), Mul(S, 3), Mul(X, 6)}},
    {"Baby ", {AddDiv(H, 2, 2), AddDiv(S, 2, 2), AddDiv(X, 3, 3)}},
    {"Dire ", {MulF(H, 1.5), MulF(S, 1.5), MulF(A, 1.5), MulF(X, 4.5)}},
    {"Evolved ", {Mul(H, 4), Mul(S, 4), Mul(X, 8)}},
    {"Decaying ", {AddDiv(H, 3, 3), AddMul(S, 2, 2), AddDiv(X, 5, 5)}},
    {"Strengthened ", {Mul(S, 4), Mul(X, 4)}},
    {"Agile ", {Mul(A, 4), Mul(X, 4)}},
    {"Shambing ", {AddDiv(H, 3, 3), Mul(S, 2)}},
    {"Spotted ", {MulF(H, 1.1), MulF(S, 1.1), Mul(X, 3)}},
    {"Hybrid ", {Mul(H, 4), Mul(A, 4), Mul(X, 8)}},
    {"Twisted ", {Add(S, 9), Add(X, 9)}},
    {"Seeing ", {Mul(A, 5), Mul(X, 7), Mul(S, 2)}},
    {"Rotting ", {AddDiv(H, 3, 3), AddDiv(X, 3, 3)}},
    {"Enraged ", {Add(S, 4), Add(X, 4)}},
    {"Raging ", {Add(S, 5), Add(X, 5)}},
    {"Hellish ", {Add(S, 10), Add(X, 10)}},
    {"Infected ", {AddDiv(H, 3, 3), Mul(S, 2), Add(A, 1), Div(X, 2), Div(X, 2)}},
    {"Fierce ", {Add(S, 7), Add(X, 7)}},
    {"Warty ", {MulF(H, 1.5), MulF(X, 1.5)}},
    {"Elder ", {Add(S, 5), Add(A, 5), Add(H, 5), Add(X, 15)}},
    {"Sickly ", {AddDivF(H, 2, 1.5), AddDivF(S, 2, 1.1), AddDivF(X, 3, 2.5)}},
    {"Pulsating ", {MulF(H, 4.5), MulF(X, 4.5), MulF(S, 1.8)}},
    {"Feral ", {MulF(H, 1.5), MulF(X, 2.5), MulF(S, 1.2)}},
    {"Wild ", {MulF(H, 1.1), MulF(X, 2.2), MulF(S, 1.1)}},
    {"Weak ", {MulF(H, 0.6), MulF(S, 0.7), AddDiv(X, 2, 2)}},
    {"Defiled ", {MulF(H, 0.7), MulF(S, 0.7), AddDiv(X, 2, 2)}},
    {"Frail ", {MulF(H, 0.4), MulF(S, 0.4), AddDiv(X, 2, 2)}},
    {"Feeble ", {MulF(H, 0.3), MulF(S, 0.4), AddDiv(X, 2, 2)}},
    {"Puny ", {MulF(H, 0.6), MulF(S, 0.7), AddDiv(X, 2, 2)}},
    {"Fragile ", {MulF(H, 0.4), MulF(S, 0.6), AddDivF(X, 2, 1.9)}},
    {"Delicate ", {MulF(H, 0.3), MulF(S, 0.9), AddDivF(X, 2, 1.8)}},
    {"Infirm ", {MulF(H, 0.7), MulF(S, 0.4), AddDivF(X, 2, 1.8)}},
    {"Sick ", {MulF(H, 0.6), MulF(S, 0.6), AddDivF(X, 2, 1.8)}},
    {"Retching ", {MulF(H, 0.7), AddDivF(X, 2, 1.5)}},
    {"Brave ", {MulF(H, 1.1), MulF(S, 1.5), MulF(X, 1.6)}},
    {"Hopeless ", {MulF(S, 0.5), AddDiv(X, 2, 2)}},
    {"Albino ", {Mul(H, 3), MulF(S, 1.2), MulF(X, 2.5)}},
    {"Ancestral ", {MulF(H, 1.3), Mul(S, 4), MulF(X, 3.5)}},
    {"Psycho ", {Mul(S, 3), Mul(X, 3)}},
    {"Psychotic ", {MulF(S, 3.2), MulF(X, 3.2)}},
    {"Young ", {MulF(H, 0.5), MulF(S, 0.8), AddDivF(X, 2, 1.3)}},
    {"Immortal ", {AddMul(H, 20, 20), AddMul(X, 15, 15)}},
    {"Raging ", {Mul(S, 3), Mul(H, 2), Mul(X, 5)}},
    {"Old ", {MulF(S, 1.1), MulF(H, 0.9)}},
    {"Mortally Wounded ", {AddMul(H, 4, 4), AddMul(X, 4, 4)}},
    {"Rabid ", {MulF(S, 1.8), MulF(H, 1.1), MulF(X, 2.9)}},
    {"Slow ", {MulF(S, 0.7), MulF(X, 0.7)}},
    {"Whispering ", {MulF(S, 1.4), MulF(X, 1.4)}},
    {"Talking ", {MulF(S, 1.5), MulF(X, 1.5)}},
    {"Tamed ", {MulF(S, 1.5), MulF(H, 1.3), MulF(X, 1.8)}},
    {"Tumorous ", {AddDiv(H, 5, 5), AddDiv(X, 2, 5)}},
    {"Bloated ", {AddDiv(A, 2, 2), AddDiv(X, 2, 2)}},
    {"Fat ", {AddF(A, 2.5), DivF(A, 2.5), AddF(X, 2.5), DivF(X, 2.5)}},
    {"Smelly ", {Add(H, 5)}},
    {"Crusty ", {AddDivF(H, 2, 1.5), MulF(S, 1.2)}},
    {"Death ", {Mul(H, 6), Mul(S, 6), Mul(X, 10)}},
    {"Bearded ", {MulF(S, 1.15), MulF(H, 1.15), MulF(X, 1.2)}},
    {"Striped ", {MulF(S, 1.5), MulF(H, 1.5), MulF(X, 1.5)}},
    {"Flying ", {MulF(S, 1.1), MulF(H, 1.2), MulF(A, 2.9), Mul(X, 6)}},
}};

// Animal suffixes, by the roll of 15 giving 1 to 4; "-Man" also makes the
// creature human, which the generator does.
const std::array<CreatureWord, 4> kAnimalSuffixes = {{
    {"-Man", {AddMul(H, 80, 2), AddMul(S, 15, 2), Mul(A, 2), Mul(X, 10)}},
    {" Queen", {AddMul(H, 100, 2), AddMul(S, 20, 2), Mul(A, 2), Mul(X, 11)}},
    {" Mother", {AddMul(H, 60, 2), AddMul(S, 10, 2), Mul(A, 2), Mul(X, 5)}},
    {" King", {AddMul(H, 110, 3), AddMul(S, 21, 3), Mul(A, 3), Mul(X, 15)}},
}};

// The text starts with a space because it follows the name. The xp is doubled from its current
// value and not worked out again from the raised health and strength: 100 health, 20 strength and
// 140 xp become 110, 22 and 280.
const CreatureWord kCannibal = {" Cannibal", {Add(H, 10), Add(S, 2), Mul(X, 2)}};

// Returns a reference into the caller's stats, so a rule can read and write its number through the
// same handle.
int& Field(CreatureStats& stats, Stat stat) {
  switch (stat) {
    case Stat::kHp: return stats.hp;
    case Stat::kStr: return stats.str;
    case Stat::kAgi: return stats.agi;
    case Stat::kXp: return stats.xp;
  }
  // Reached only by a value outside the four enumerators; it keeps the returned reference valid
  // even then.
  return stats.hp;
}

// Cuts toward zero, so 2.9 gives 2 and -2.5 gives -2.
long long Whole(double v) { return static_cast<long long>(v); }

}  // namespace

// The row's position is the creature number, and constants such as kRaiderKind (13) and
// kMirrorKind (76) rely on it, so a row inserted in the middle shifts every number after it. Names
// cannot serve as keys, since Hawk, Beast and Weasel each occur twice with different values. A
// number outside 0 to 99 gives the Dog row, so the returned reference is valid for any input.
const CreatureKind& CreatureKindRow(int kind) {
  if (kind < 0 || kind >= kCreatureKinds) kind = 0;
  return kKinds[kind];
}

const std::array<CreatureWord, 3>& RegionPrefixes() { return kRegionPrefixes; }
const CreatureWord& RadPrefix() { return kRadPrefix; }
// Holds seven entries for a roll of 60, so the caller must check that the roll is below 7 before
// indexing; the array's own [] does no check. A roll of 3 picks "Green ", which multiplies health
// and xp by 5.
const std::array<CreatureWord, 7>& CreatureColours() { return kColours; }
// Entry 3 is an empty word that holds its place, so that "Headless " stays at 4 and the later
// words keep their rolls. Rolls from 12 up have no entry and must not be used as an index.
const std::array<CreatureWord, 12>& BodyWords() { return kBodyWords; }
// Every outcome of the roll of 75 has an entry, so the roll is the index. "Raging " occurs twice
// with different rules: one adds 5 to strength, the other triples it, so the text alone does not
// tell which was applied.
const std::array<CreatureWord, 75>& CreatureAdjectives() { return kAdjectives; }
// The index is the roll less 1, as a roll of 0 gives no suffix. With "-Man" a Wolf of 18 health, 4
// strength, 5 agility and 15 xp becomes 196, 38, 10 and 150.
const std::array<CreatureWord, 4>& AnimalSuffixes() { return kAnimalSuffixes; }
const CreatureWord& CannibalSuffix() { return kCannibal; }

// Reads the target number once, works out the rule in a wider type and stores the result limited
// to the int range. A health of 2000000000 that is doubled therefore stops at 2147483647 and does
// not wrap to a negative number.
void ApplyStatOp(const StatOp& op, CreatureStats& stats) {
  using platform::DivideByFactor;
  using platform::Saturate;
  using platform::SaturatingMul;
  using platform::ScaleByFactor;
  int& v = Field(stats, op.stat);
  // Widened before any arithmetic: adding to an int near its maximum would overflow, which C++
  // leaves undefined, before the result could be limited.
  const long long value = v;
  switch (op.kind) {
    // Unused slots of a word arrive here, since a default StatOp has this kind; they leave the
    // number as it is.
    case K::kNone:
      break;
    case K::kAdd:
      v = Saturate(value + Whole(op.a));
      break;
    case K::kMul:
      v = SaturatingMul(value, Whole(op.a));
      break;
    case K::kMulF:
      v = ScaleByFactor(value, op.a);
      break;
    case K::kAddMul:
      v = SaturatingMul(value + Whole(op.a), Whole(op.b));
      break;
    case K::kAddDiv:
      v = Saturate((value + Whole(op.a)) / Whole(op.b));
      break;
    case K::kAddDivF:
      v = DivideByFactor(value + Whole(op.a), op.b);
      break;
    case K::kDiv:
      v = Saturate(value / Whole(op.a));
      break;
    case K::kSet:
      v = Saturate(Whole(op.a));
      break;
    case K::kAddF:
      // The fraction has to survive the addition, so the sum is made in long double and cut
      // afterwards: 5 + 2.5 gives 7.
      v = platform::ClampToInt(std::trunc(static_cast<long double>(value) + static_cast<long double>(op.a)));
      break;
    case K::kDivF:
      v = DivideByFactor(value, op.a);
      break;
    // Takes two rolls in a fixed order, direction first and size second, so a script needs two
    // outcomes for it. With strength 10, outcomes 0 and 2 give 30, outcomes 1 and 2 give 3, and a
    // second outcome of 0 leaves it at 10 either way.
    case K::kMutated:
      // Strength is multiplied or divided by 1 to 3.
      if (CombatRoll(2) == 0) {
        v = SaturatingMul(value, CombatRoll(3) + 1);
      } else {
        // The divisor is 1 to 3 and so never zero, but a strength of 2 divided by 3 does end at 0.
        v = Saturate(value / (CombatRoll(3) + 1));
      }
      break;
  }
}

// Order counts between words as well as inside one: strength 3 with "Angry " and then "Black "
// gives (3 + 5) x 2 = 16, the other way round 3 x 2 + 5 = 11.
void ApplyWordRules(const CreatureWord& word, CreatureStats& stats) {
  // Goes through all five slots, filled or not, so an empty word such as body word 3 passes
  // through without changing anything.
  for (const StatOp& op : word.ops) ApplyStatOp(op, stats);
}

}  // namespace vh
