#pragma once
// Word tables of the raider nicknames and the mercenary band words. A roll
// value i picks entry i; a word that stands twice is drawn twice as often.
#include <array>
#include <string_view>

namespace vh {

inline constexpr auto RaiderNicknames = std::to_array<std::string_view>({
    // 0-9
    "Razor", "Gutter", "Stabber", "Rust-Tooth", "Toe-Rag", "Toe-Cutter", "Scab", "Stabby", "Stabhappy",
    "Skull-Crusher",
    // 10-19
    "Crazy", "Loco", "Dead", "Dog", "Hound", "Black-Hound", "Black", "Death", "Toothless", "Nightmare",
    // 20-29
    "Grit", "Phantom", "Black-Eye", "Three-Fingers", "Little", "Short", "Lil'", "Fat", "Big Fat", "Ratbag",
    // 30-39
    "Bigboy", "Bigman", "Littleman", "Littleboy", "Mini", "Shiv", "Dwarf", "Dwarfy", "Bullseye", "Maggot-Breath",
    // 40-49
    "Bog-Breath", "Bandana", "Jungle", "Desert", "Canyon", "Crater", "Bug-Eyes", "Gorilla", "Spider", "Eyepatch",
    // 50-59
    "Fingerless", "Mumbling", "the Cur", "the Sizzler", "the Slayer", "the Slapper", "the Slicer", "the Sloth",
    "the Scrapper", "the Ace",
    // 60-69
    "the Actor", "the Angry", "the Avid", "the Bloody", "the Bastard", "Gristle", "Toejam", "Chainjaw", "Rigger",
    "the Rigger",
    // 70-79
    "the Mutt", "Mullet", "the Mullet", "the Hound", "Waster", "the Waster", "the Warrior", "the Wretch",
    "the Waste", "the Warlord",
    // 80-89
    "the Warboy", "the Warchild", "the Warkid", "the Warped", "the Unwashed", "the Weird", "Weirdo", "the Weirdo",
    "the Wally", "Wacky",
    // 90-99
    "Wee-Man", "Dustlung", "the Scorched", "Half-Ear", "Sump-Rat", "the Buzzard", "the Blizzard", "the Blaster",
    "the Bounty-hunter", "the Blessed",
    // 100-105
    "the Buck", "the Curator", "the Cold", "Cruel", "the Cruel", "the Careless",
});
static_assert(RaiderNicknames.size() == 106);

// Appended as a word of their own, so each carries its leading blank.
inline constexpr auto RaiderEpithets = std::to_array<std::string_view>({
    // 0-9
    " Finger", " Ripper", " Happy", " Bandit", " Gouger", " Dirty", " Muncher", " Scavver", " Sleazebag", " Mad",
    // 10-19
    " Insane", " Wild", " Carnivore", " Bite", " Crusher", " Torcher", " Dastardly", " Harbinger", " Rotgut",
    " Founder",
    // 20-23
    " Skinner", " Ghost", " Brawler", " Thief",
});
static_assert(RaiderEpithets.size() == 24);

// An epithet follows when the roll of this bound falls on an epithet slot.
inline constexpr int kRaiderEpithetRoll = 55;

inline constexpr auto MercBandWords = std::to_array<std::string_view>({
    "Bastard", "Honourbound", "Sellsoul", "Masters", "Tracker", "Witcher", "Hunter", "Golden", "Fighter",
    "Chaser", "Hated", "Famous", "Infamous", "Roving", "Vagrant", "Calming", "Clinging", "Gliding", "Riding",
    "Wasted", "Charging", "Hellborn", "Scourging", "Racing", "Deathbound",
});
static_assert(MercBandWords.size() == 25);

}  // namespace vh
