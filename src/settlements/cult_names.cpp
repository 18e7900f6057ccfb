// Cult names: [prefix] + group word + "of the" epithet + a closing word (a
// creature, a coloured creature, a symbol or a person's first name), and the
// member title that goes with the group word.
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/state.h"
#include "names/names.h"
#include "names/word_table.h"
#include "settlements/factions.h"

namespace vh {

namespace {

// A roll of 30; slots past the list: no colour.
const char* const kCultColours[] = {"Red ",   "Blue ", "Yellow ", "Black ", "Orange ", "Purple ", "Green ",
                                    "White ", "Pink ", "Grey ",   "Brown ", "Cyan ",   "Silver ", "Gold "};
constexpr int kColourRoll = 30;

// A roll of 50; slots past the list: no symbol. "Zero" stands three times.
const char* const kCultSymbols[] = {"Square", "Circle",  "Box",   "Cross",  "Six",  "Five",   "Four",     "Three",
                                    "Two",    "One",     "Zero",  "Elders", "Cyclone", "Storm", "Zero", "Triangle",
                                    "Sphere", "Zero",    "Shadows", "Light", "Dragon", "Wasteland"};
constexpr int kSymbolRoll = 50;

// One closing word in this many is the first name drawn at the start.
constexpr int kPersonRoll = 25;

const char* const kCultEpithets[] = {
    "of the Dead ",      "of the Living ",     "of the Mortal ",    "of the Immortal ",    "of the Holy ",
    "of the ",           "of the Evil ",       "of the Dark ",      "of the Demonic ",     "of the Hateful ",
    "of the Loving ",    "of the Knowing ",    "of the All-Knowing ", "of the Sad ",       "of the Happy ",
    "of the Angry ",     "of the Sons of ",    "of the Daughters of ", "of the Alpha ",    "of the Ghostly ",
    "of the Prophesied ", "of the Drunk ",     "of the Blighted ",  "of the Laughing ",    "of the Spitting ",
    "of the Spiteful ",  "of the Dancing ",    "of the Bleeding ",  "of the Belching ",    "of the Undead ",
    "of the Annoying ",  "of the Anxious ",    "of the Horrifying ", "of the Almighty ",   "of the Godly ",
    "of the Great ",     "of the Heroic ",     "of the Dull ",      "of the Wounded ",     "of the Infamous ",
    "of the True ",      "of the Smiling ",
};

struct CultGroup {
  const char* word;
  const char* title;
};
//                                 group word        member title
constexpr CultGroup kCultGroups[] = {
    /*  0 */ {"Cult ",          "Adept"},      /*  1 */ {"Cult ",          "Initiate"},
    /*  2 */ {"Cult ",          "Cultist"},    /*  3 */ {"Church ",        "Monk"},
    /*  4 */ {"Church ",        "Priest"},     /*  5 */ {"Church ",        "Brother"},
    /*  6 */ {"Followers ",     "Follower"},   /*  7 */ {"Followers ",     "Fighter"},
    /*  8 */ {"Brothers ",      "Brother"},    /*  9 */ {"Brothers ",      "Brother"},
    /* 10 */ {"Children ",      "Child"},      /* 11 */ {"Children ",      "Warden"},
    /* 12 */ {"Sons ",          "Son"},        /* 13 */ {"Daughters ",     "Daughter"},
    /* 14 */ {"Sisters ",       "Sister"},     /* 15 */ {"Men ",           "Brother"},
    /* 16 */ {"Boys ",          "Brother"},    /* 17 */ {"Champions ",     "Champion"},
    /* 18 */ {"Masters ",       "Low-Master"}, /* 19 */ {"Creed ",         "Brother"},
    /* 20 */ {"People ",        "Brother"},    /* 21 */ {"Band ",          "Brother"},
    /* 22 */ {"Followers ",     "Follower"},   /* 23 */ {"Communion ",     "Brother"},
    /* 24 */ {"Community ",     "Brother"},    /* 25 */ {"Congregation ",  "Brother"},
    /* 26 */ {"Followers ",     "Follower"},   /* 27 */ {"Order ",         "Warrior"},
    /* 28 */ {"Sect ",          "Brother"},    /* 29 */ {"Wanderers ",     "Wanderer"},
    /* 30 */ {"Nomads ",        "Nomadic"},    /* 31 */ {"Chosen ",        "Chosen"},
};
constexpr int kGroupCount = static_cast<int>(sizeof(kCultGroups) / sizeof(kCultGroups[0]));

// A roll of 3 gives a prefix only on 1; then a roll of the list.
const char* const kCultPrefixes[] = {"Lost ",   "The Lost ",   "Drowned ", "The Drowned ", "Dying ",
                                     "The Dying ", "Deathly ", "The Deathly ", "New ",     "The New ",
                                     "Old ",    "The Old ",    "Ancient ", "The Ancient "};

}  // namespace

void CultNames() {
  Op_Name.clear();
  Names person;
  person.Npc_Name();
  // The closing word starts as a creature's name; the request overwrites
  // the opponent record.
  CreatureNameOnly();
  if (RollR(kColourRoll) < WordCount(kCultColours)) Op_Name = WordAt(kCultColours, Randomiser) + Op_Name;
  if (RollR(kSymbolRoll) < WordCount(kCultSymbols)) Op_Name = WordAt(kCultSymbols, Randomiser);
  // A first name that could not be drawn leaves the word drawn before it.
  if (RollR(kPersonRoll) == 0 && !person.NpcName.empty()) Op_Name = person.NpcName;
  Rand4 = WordAt(kCultEpithets, RollR(WordCount(kCultEpithets))) + Op_Name;
  const CultGroup& group = kCultGroups[RollR(kGroupCount)];
  Rand4 = group.word + Rand4;
  FactionRank = group.title;
  if (RollR(3) == 1) Rand4 = WordAt(kCultPrefixes, RollR(WordCount(kCultPrefixes))) + Rand4;
}

}  // namespace vh
