/*
 * Supplies the compile-time vocabulary from which group names are put together: describing words,
 * two sets of group nouns, military units with their ordinals, and optional middle words. All of
 * it is constant data held as views of string literals, so it needs no set-up and carries no
 * changing state. Position is the interface: a word's chance follows from the length of its table,
 * and a few special slots are named by number. A size check follows each table, so a change of
 * length has to be made in two places.
 */
#pragma once
// Word tables of the faction names. A roll value i picks entry i; a word that
// stands twice is drawn twice as often. Nouns carry their own leading blank,
// but for the compound tails ("sun", "moon", "tree", "hill", "watch"), which
// glue onto the word before them.
#include <array>
#include <string_view>

namespace vh {

// Slot 36 holds no word (the pass is drawn again); slots 88 and 89 give their
// word to bandits only.
inline constexpr auto FactionAdjectives = std::to_array<std::string_view>({
    // 0-9
    "Goliath", "Giant", "Red", "Black", "Blue", "Yellow", "Green", "Blood", "Ocean", "Blessed",
    // 10-19
    "Horned", "Pink", "Orange", "Purple", "Bloodied", "Well-Endowed", "Ivory", "Golden", "Gold", "Silver",
    // 20-29
    "Steel", "Crimson", "Lost", "Conscript", "Drafted", "Banner", "Scared", "Banner-Bearing", "Red-Bannered",
    "Black-Bannered",
    // 30-39
    "White-Bannered", "Green-Bannered", "Blue-Bannered", "Purple-Bannered", "Blood-Bannered", "Skull-Bannered",
    "", "First", "Second", "Third",
    // 40-49
    "Ancestral", "Militant", "Brown", "Grey", "Brown-Bannered", "Grey-Bannered", "Brave", "Scorpion",
    "Dragonfly", "Marked",
    // 50-59
    "Tattooed", "Oaken", "Royal", "Grizzly", "Old", "Young", "Ancient", "Youthful", "Ashen", "Tall",
    // 60-69
    "Faceless", "Jolly", "United", "Great", "Grand", "Fierce", "Silent", "Corrupted", "Mad", "Reining",
    // 70-79
    "Dreaded", "Dread", "Spoken", "Fabled", "Mystic", "Burning", "Savage", "Faithless", "Warborn", "Elite",
    // 80-89
    "Allied", "Ultimate", "Fighting", "Berserk", "Infamous", "Monstrous", "Insane", "Triumphant", "Unruly",
    "Unlawful",
    // 90-99
    "High", "Watery", "Wine", "Mead", "Copper", "Murky", "Worthy", "Virtuous", "Righteous", "Prime",
    // 100-109
    "Eminent", "Distinguished", "Principled", "Mythic", "Towering", "Masked", "Glass", "Bloody", "Roving",
    "Shifting",
    // 110-119
    "Moving", "Wandering", "Melting", "Acidic", "Last", "Great", "Massive", "Sunless", "Glowing", "Rad",
    // 120-129
    "Ticking", "Howling", "Screeching", "Anarchy", "Anarchist", "Scorned", "Hardy", "Sassy", "Growling",
    "Lousy",
    // 130-133
    "Hungry", "Greedy", "Forgotten", "Old-World",
});
// The array takes its length from the list itself, so nothing else here would notice a lost entry.
// With the comma after "Giant" dropped, the compiler joins it with "Red" into "GiantRed", every
// later word moves down one slot and the count becomes 133, which stops the build. Two swapped
// words keep the count and pass.
static_assert(FactionAdjectives.size() == 134);
// An index into FactionAdjectives, tied to the blank entry by position alone. A word inserted
// ahead of it moves the blank to 37 while this constant still says 36, so both have to change
// together.
inline constexpr int kNoAdjectiveSlot = 36;
// Slot 88 is "Unruly" and slot 89 "Unlawful". An insertion earlier in the table would put the
// restriction on other words: with one word added in front, 88 would be "Triumphant".
inline constexpr int kBanditAdjectiveSlot1 = 88;
inline constexpr int kBanditAdjectiveSlot2 = 89;

// " Strollers" (18 and 65) and " Rangers" (36 and 57) stand twice, so on an even roll each has 2
// chances in 101. Slots 92 to 99 pair a tail with its full word: after "Blood", slot 92 gives
// "Bloodsun" and slot 93 "Blood Sun".
inline constexpr auto NomadNouns = std::to_array<std::string_view>({
    // 0-9
    " Killers", " Slayers", " Walkers", " Riders", " Pack", " Army", " Demons", " Crows", " Eagles",
    " Pigeons",
    // 10-19
    " Hawks", " Ravens", " Wyverns", " Dragons", " Roses", " Clan", " Hogs", " Sluggers", " Strollers",
    " Wayfarers",
    // 20-29
    " Migrants", " Immigrants", " Drifters", " Vagabonds", " Dustwalkers", " Vagrant", " Settlers", " Scamps",
    " Legion", " Scouts",
    // 30-39
    " Hunters", " Wildmen", " Champions", " Assassins", " Shooters", " Stabbers", " Rangers", " Rogues",
    " Runners", " Serpent",
    // 40-49
    " Serpents", " Pythons", " Gauntlet", " Gatekeepers", " Shields", " Shieldwall", " Wolves", " Spirits",
    " Wolverines", " Circle",
    // 50-59
    " Daggers", " Hounds", " Arrows", " Sons", " Fathers", " Elders", " Companions", " Rangers", " Fellowship",
    " Council",
    // 60-69
    " Shadow", " Horde", " Guardians", " Guard", " Travellers", " Strollers", " Suckers", " Sockers", " Team",
    " Soldiers",
    // 70-79
    " Men", " Razors", " Ones", " Brotherhood", " Dreamers", " Angels", " Rebels", " Front", " Vultures",
    " Spawn",
    // 80-89
    " Blades", " Vigil", " Renegades", " Cavalry", " Executioners", " Vanguard", " Vagrants", " Watch",
    " Seers", " Overwatch",
    // 90-99
    " Prophets", " Lords", "sun", " Sun", "moon", " Moon", "tree", " Tree", "hill", " Hill",
    // 100-100
    "watch",
});
// Valid indices are 0 to 100. FactionNouns is one entry longer, so a roll bounded by that table
// could land one past the end of this one.
static_assert(NomadNouns.size() == 101);

// Slots 92 to 100 hold the same words as in NomadNouns, but many lower ones differ: slot 2 is "
// Raiders" here and " Walkers" there. An index therefore has meaning only together with the table
// it was rolled for.
inline constexpr auto FactionNouns = std::to_array<std::string_view>({
    // 0-9
    " Killers", " Slayers", " Raiders", " Riders", " Pack", " Army", " Demons", " Crows", " Eagles",
    " Pigeons",
    // 10-19
    " Hawks", " Ravens", " Wyverns", " Dragons", " Roses", " Clan", " Hogs", " Hog Raiders",
    " Woodland Raiders", " Marsh Raiders",
    // 20-29
    " Mountain Raiders", " Hog Ravagers", " Woodland Ravagers", " Marsh Ravagers", " Mountain Ravagers",
    " Child Killers", " Defilers", " Plunderers", " Deceivers", " Wasters",
    // 30-39
    " Skull", " Butchers", " Champions", " Assassins", " Maggots", " Worms", " Pillagers", " Rogues", " Knaves",
    " Serpent",
    // 40-49
    " Serpents", " Pythons", " Gauntlet", " Gatekeepers", " Shields", " Bandits", " Wolves", " Spirits",
    " Wolverines", " Circle",
    // 50-59
    " Daggers", " Hounds", " Arrows", " Sons", " Fathers", " Elders", " Hangmen", " Rangers", " Cockroaches",
    " Weeds",
    // 60-69
    " Shadow", " Horde", " Guardians", " Guard", " Destroyers", " Gang", " Association", " Reapers", " Delta",
    " Soldiers",
    // 70-79
    " Hand", " Razors", " Ones", " Brotherhood", " Dreamers", " Angels", " Rebels", " Front", " Vultures",
    " Spawn",
    // 80-89
    " Blades", " Vigil", " Renegades", " Cavalry", " Fallout", " Vanguard", " Vagrants", " Watch", " Seers",
    " Overwatch",
    // 90-99
    " Prophets", " Lords", "sun", " Sun", "moon", " Moon", "tree", " Tree", "hill", " Hill",
    // 100-101
    "watch", " Creed",
});
static_assert(FactionNouns.size() == 102);

// Keeps the ordinal rule beside the word, so a unit can be added or moved without a second list of
// numbered units to keep in step.
struct MilitaryUnit {
  std::string_view word;
  bool numbered;  // takes an ordinal in front ("1st Brigade")
};

// Ten of the 19 units are numbered, so an even roll allows an ordinal in 10 cases of 19.
inline constexpr auto MilitaryUnits = std::to_array<MilitaryUnit>({
    {" Army", false},
    {" Brigade", true},
    {" Militia", false},
    {" Legion", true},
    {" Infantry Brigade", true},
    {" Infantry", true},
    {" Horde", false},
    {" Troopers", false},
    {" Defence Force", false},
    {" Fighting Force", false},
    {" Armed Force", false},
    {" Battalion", true},
    {" Regiment", true},
    {" Garrison", false},
    {" Squadron", true},
    {" Platoon", true},
    {" Corps", false},
    {" Company", true},
    {" Division", true},
});
static_assert(MilitaryUnits.size() == 19);

// Entry i reads i + 1, so a roll from 0 never yields a "0th". The blank in front lets the pieces
// join directly: "Red", entry 6 and " Legion" make "Red 7th Legion".
inline constexpr auto UnitOrdinals = std::to_array<std::string_view>({
    // 0-14
    " 1st", " 2nd", " 3rd", " 4th", " 5th", " 6th", " 7th", " 8th", " 9th", " 10th", " 11th", " 12th", " 13th",
    " 14th", " 15th",
});
static_assert(UnitOrdinals.size() == 15);

// Drawn by a roll of kMiddleWordRoll; rolls past the table give no middle word.
inline constexpr auto FactionMiddleWords = std::to_array<std::string_view>({
    // 0-11
    "Free", "Rusted", "Fire", "Night", "Day", "Soul", "Dark", "Dawn", "Nuke", "Black", "Dusk", "Nocturnal",
    // 12-22
    "Eastern", "Western", "Southern", "Northern", "Hill", "Wind", "Granite", "Old", "Lost", "Dead", "White",
});
static_assert(FactionMiddleWords.size() == 23);
// Rolls 0 to 22 name a word and 23 to 43 name none, so a middle word comes up 23 times in 44. The
// roll has to be compared with the table size before it is used as an index, since a roll of 30
// lies outside the table. Each word added raises the share by one in 44.
inline constexpr int kMiddleWordRoll = 44;

}  // namespace vh
