// Region names: one region offer's level, size and name, the name in two
// halves built from word lists chosen by the offer's type.
#include "core/roll.h"
#include "core/state.h"
#include "names/names.h"
#include "names/state.h"
#include "names/town_words.h"
#include "names/word_table.h"

namespace vh {

namespace {

const char* const kDesertWords[] = {
    "Dry", "Death", "Black", "Red", "Smoke", "Yuha", "Yuma", "White", "Rot", "South",
    "Old", "Wild", "West", "North", "Warm", "Wild", "Hell", "Dark", "Mutant", "Mutey",
    "Muten", "Little", "Gecko", "Bomber", "Hark", "Hack", "Hells", "Bad", "Pure", "Rots",
    "Rotten", "Rot", "Dirt", "Ash", "Die", "Heck", "Usk", "Darken", "Dusk", "Harm",
    "Dusken", "Arc", "Gaul", "Gall", "Grey", "Blood", "Smith", "Raven", "Rocky", "Damned",
    "Ash", "And", "Junk", "Junkies", "Junkers", "Robbers", "Scrap", "Scrappers", "Boulder", "Boom",
    "End", "Ends", "Wind", "Wither", "Bliss", "Burn", "Fester", "Darwin",
};

// Desert and City-Ruins: a roll of 10, slots 4 to 9 no prefix.
const char* const kRegionNamePrefixes[] = {"Old ", "Great ", "New ", "St "};
constexpr int kPrefixRoll = 10;

const char* const kDesertEndings[] = {
    " Springs", "springs", "wells", " Wells", " County", "brush", "walk", "brook", "red", "black",
    "land", "field", "ing", "ness", "stead", "men", "falls", "pool", "wall", "dirt",
    "roost", "road", "springs", "dart",
};
const char* const kDesertTerrains[] = {" Desert", " Barrens", " Wasteland", " Waste", " Valley", " Drylands"};

const char* const kCityRuinsEndings[] = {
    "burg", "town", "land", "ville", "ton", "ington", "wood", "brook", "dale", "den",
    "ham", "field", "ing", "ness", "stead", "port", "water", "pool", "wich", "dirt",
    "roost", "road", "springs", "nan",
};
// A roll of 10, slots 3 to 9 nothing.
const char* const kCityRuinsKinds[] = {" City", " Commons", " Side"};
constexpr int kCityRuinsKindRoll = 10;

// Mountains and Craters names take a town name (even rolls) or a person's
// first name (odd rolls) and put it into one of four forms. A person's form
// and the town's form before it have the same shape.
struct HillForm {
  bool town;
  const char* before;
  const char* after;
};
//                                    town   before    after
constexpr HillForm kMountainForms[] = {{true, "Mount ", ""},
                                       {false, "Mount ", ""},
                                       {true, "", " Mountain"},
                                       {false, "", " Mountain"}};
constexpr HillForm kCraterForms[] = {{true, "", " Craters"},
                                     {false, "", "'s Craters"},
                                     {true, "", " Crater"},
                                     {false, "", "'s Crater"}};

}  // namespace

void Names::Region_Name() {
  const bool first_region = AreaCount == 0;
  RegionLevel = RollR(first_region ? 3 : 9) + 1;
  RegionSize = first_region ? RollR(10) + 5 : RollR(99) + 1;
  RegionExplored = 0;

  const auto prefix = [this] {
    if (RollR(kPrefixRoll) < WordCount(kRegionNamePrefixes)) {
      name_string1 = WordAt(kRegionNamePrefixes, Randomiser) + name_string1;
    }
  };
  const auto hill = [this](const HillForm (&forms)[4]) {
    name_string2.clear();
    // The form roll is kept: the name generators overwrite Randomiser.
    const int roll = RollR(4);
    const HillForm* form = &forms[roll];
    std::string base;
    if (!form->town) {
      Npc_Name();
      base = NpcName;
      // A first name that could not be drawn gives the place to a town, in
      // the same shape.
      if (base.empty()) form = &forms[roll - 1];
    }
    if (form->town) {
      Town_Name();
      base = T_Name;
    }
    name_string1 = form->before + base + form->after;
  };

  if (RegionType == "Desert") {
    name_string1 = WordAt(kDesertWords, RollR(WordCount(kDesertWords)));
    prefix();
    name_string2 = WordAt(kDesertEndings, RollR(WordCount(kDesertEndings)));
    name_string2 += WordAt(kDesertTerrains, RollR(WordCount(kDesertTerrains)));
  } else if (RegionType == "City-Ruins") {
    name_string1 = WordAt(kPlaceWords, RollR(kCityRuinsPlaceWords));
    prefix();
    name_string2 = WordAt(kCityRuinsEndings, RollR(WordCount(kCityRuinsEndings)));
    if (RollR(kCityRuinsKindRoll) < WordCount(kCityRuinsKinds)) name_string2 += WordAt(kCityRuinsKinds, Randomiser);
  } else if (RegionType == "Mountains") {
    hill(kMountainForms);
  } else if (RegionType == "Craters") {
    hill(kCraterForms);
  }
}

}  // namespace vh
