// Town names: a place word or a creature's name, an ending glued on, maybe a
// settlement kind behind a blank; and the demonym of the town's people.
#include "combat/state.h"
#include "core/hooks.h"
#include "core/roll.h"
#include "core/state.h"
#include "names/names.h"
#include "names/state.h"
#include "names/town_words.h"
#include "names/word_table.h"

namespace vh {

const char* const kPlaceWords[] = {
    "Quillibars", "Els", "Marks", "West", "Wester", "Norths", "North", "East", "Easter", "South",
    "Old", "Wild", "Stinks", "Olden", "Waste", "Vharne", "Hell", "Death", "Mutant", "Mutey",
    "Muten", "Little", "Bombs", "Bomber", "Hark", "Harken", "Hells", "Bad", "Pure", "Rots",
    "Rotten", "Rot", "Dirt", "Ash", "Die", "Dontraidus", "Usk", "Darken", "Dusk", "Harm",
    "Dusken", "Arc", "Gaul", "Gall", "Grey", "Black", "Smith", "Red", "Rocky", "Damned",
    "Ash", "And", "Junk", "Junkies", "Junkers", "Robbers", "Scrap", "Scrappers", "Boulder", "Boom",
    "End", "Ends", "Wind", "Wither", "Bliss", "Burn", "Fester", "Waste", "Dirt", "Ore",
    "Rat", "Roach", "Mud", "Mine", "Drill", "Ender", "Odd", "Mega", "Muscle", "Mole",
    "Freak", "A-Bomb", "Risk", "Dark", "Gadget", "Per", "Boil", "Carn", "Mali", "Ban",
    "Hells", "Forsaken", "Dar", "Grim", "Grims", "Crumble", "Aban", "And", "Forest", "Weed",
    "Solo", "Hunters", "Nomads", "Fugitives", "Cass", "Coro", "Keller", "Gill", "Wan", "Brush",
    "Dove", "Hawk", "Toad", "Amp", "Tagg", "Hazard", "Atom", "Atomic", "Atoms", "Atomics",
    "Merri", "Brow", "Elk", "Mar", "Micro", "Rock", "Nelson", "Skip", "Skull", "Bone",
    "Dead", "Slaughter",
};

// "burg" stands twice, so it comes up twice as often.
const char* const kTownEndings[] = {
    "in", "ton", "hold", "hole", "nest", "wold", "wall", "nar", "don", "tor",
    "burg", "town", "land", "ville", "mere", "ington", "wood", "brook", "dale", "den",
    "ham", "field", "ing", "ness", "stead", "port", "water", "pool", "wich", "dirt",
    "roost", "road", "springs", "nan", "snow", "wynne", "haven", "mead", "burg", "ice",
    "rock", "burn", "pond", "lake", "edge", "bank", "keep", "deep", "coast", "ford",
    "cot", "ast", "low", "bury", "dow", "down", "downs", "lock", "boro", "mesa",
    "son",
};

const char* const kSettlementKinds[] = {" Town", " Village", " Township", " Settlement", " Commune"};
const char* const kDemonymEndings[] = {"ian", "ite", "ist", "ish", "i", "er", "an", "ean"};

namespace {
// The first-part roll: the slots past the place words name the town after a
// creature (28 in 160).
constexpr int kFirstPartRoll = 160;
// Rolls wider than their lists: the slots past the end pick nothing.
constexpr int kDemonymRoll = 10;
constexpr int kSettlementKindRoll = 14;
}  // namespace

void Names::Town_Name() {
  RollR(kFirstPartRoll);
  if (Randomiser < WordCount(kPlaceWords)) {
    T_Name = WordAt(kPlaceWords, Randomiser);
  } else {
    // The name-only request overwrites the opponent record; a caller's
    // opponent set up before this call is lost.
    hook::CreatureNameOnly();
    T_Name = Op_Name;
  }
  T_Name += WordAt(kTownEndings, RollR(WordCount(kTownEndings)));
  if (RollR(kDemonymRoll) < WordCount(kDemonymEndings)) T_PopName = T_Name + WordAt(kDemonymEndings, Randomiser);
  if (RollR(kSettlementKindRoll) < WordCount(kSettlementKinds)) T_Name += WordAt(kSettlementKinds, Randomiser);
}

}  // namespace vh
