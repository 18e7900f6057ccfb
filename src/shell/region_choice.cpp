// The region choice: between two regions the status header offers two to
// five regions, the player picks one, and the region is set up: intro and
// save offer, journey text, factions, the header of the new region and the
// plants that grow there.
#include "shell/region_choice.h"

#include <limits>
#include <string>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "items/generators.h"
#include "items/item_line.h"
#include "items/state.h"
#include "names/names.h"
#include "platform/files.h"
#include "player/header.h"
#include "player/sound_control.h"
#include "settlements/factions.h"

namespace vh {

namespace {

constexpr int kMaxOffers = 5;

// Offers by the Explorer perk: a roll of `roll` plus `base` gives one more
// than the number of offers (2 to 5, 3 to 5, 4 or 5); the full perk rolls
// nothing and always gives 5.
struct OfferCount {
  int roll;
  int base;
};
//                                   Explorer 0  1       2       3
constexpr OfferCount kOfferCounts[] = {{4, 3}, {3, 4}, {2, 5}, {0, 6}};

const char* const kRegionTypes[] = {"Desert", "City-Ruins", "Mountains", "Craters"};
// A roll of 15; slots 7 to 14 leave the region without a subtype.
const char* const kRegionSubtypes[] = {"Titan", "Stormy", "Nomans", "Warzone", "Dead", "Hellzone", "Trap"};
constexpr int kSubtypeRoll = 15;

// By RegionSize, from the largest: the journey phrase, the faction slots
// and the bound of the plant count.
struct SizeBand {
  int at_least;
  const char* phrase;
  int factions;
  int plant_bound;
};
constexpr SizeBand kSizeBands[] = {
    {75, " the far expanding vharne of ", 3, 5},
    {50, " the expansive vharne of ", 3, 4},
    {25, " the sizeable vharne of ", 2, 3},
    {10, " the small stretched waste of ", 1, 2},
    {std::numeric_limits<int>::min(), " the little patch of vharne known as ", 1, 1},
};

const SizeBand& BandOf(int region_size) {
  for (const SizeBand& band : kSizeBands) {
    if (region_size >= band.at_least) return band;
  }
  return kSizeBands[sizeof(kSizeBands) / sizeof(kSizeBands[0]) - 1];
}

struct Offer {
  std::string name_a;
  std::string name_b;
  std::string type;
  std::string subtype;
  int level = 0;
  int size = 0;
};

int OfferCountRoll() {
  const int perk = Explorer < 0 ? 0 : (Explorer > 3 ? 3 : Explorer);
  const OfferCount& count = kOfferCounts[perk];
  const int next_region_max = count.roll > 0 ? RollR(count.roll) + count.base : count.base;
  return next_region_max - 1;
}

std::string TerritoryType(const std::string& subtype, const std::string& type) {
  return subtype.empty() ? type : subtype + "-" + type;
}

Offer RollOffer(Names& names, int shown_number) {
  Offer offer;
  RegionType = kRegionTypes[RollR(4)];
  // The music follows each offer as it is rolled, with the subtype the
  // previous offer left.
  Soundtrack = 3;
  SetSoundtrack();
  names.Region_Name();
  RegionName = names.name_string1 + names.name_string2;
  RollR(kSubtypeRoll);
  RegionSubtype = Randomiser < 7 ? kRegionSubtypes[Randomiser] : "";
  SetColour(kRoleDanger);
  Con() << "   " << shown_number << ") " << RegionName << " (Level " << RegionLevel << " "
        << TerritoryType(RegionSubtype, RegionType) << " Region) (" << RegionSize << " Areas)\n";
  SetColour(kRoleNormal);
  offer.name_a = names.name_string1;
  offer.name_b = names.name_string2;
  offer.type = RegionType;
  offer.subtype = RegionSubtype;
  offer.level = RegionLevel;
  offer.size = RegionSize;
  return offer;
}

}  // namespace

void WriteRegionPlants() {
  const std::string path = "Items/RegionPlants.txt";
  // This roll is kept in the plant counter, not in Randomiser.
  LootQuant = Roll(BandOf(RegionSize).plant_bound) + 1;
  std::string content;
  int plant_count = 0;
  while (LootQuant > 0) {
    --LootQuant;
    PlantGenerator();
    Rand1 = std::to_string(PlantVal);
    Rand2 = std::to_string(PlantEffect);
    Rand3 = std::to_string(PlantMag);
    line = CleanField(PlantName) + ".6." + Rand1 + "." + Rand2 + "." + Rand3 + ".";
    // Line breaks only between lines: the readers count one plant a line.
    if (plant_count > 0) content += "\n";
    content += line;
    ++plant_count;
  }
  // Replaced whole, so the last region's plants stand until the new ones are
  // in place. Without the Items folder nothing is written and nothing is
  // said; the readers report the missing file themselves.
  platform::ReplaceFile(path, content);
}

void RegionChoice() {
  Names names;
  const int offers = OfferCountRoll();
  RegionSubtype.clear();
  FactType1 = 0;
  FactType2 = 0;
  FactType3 = 0;
  Factions = 0;

  Title();
  if (RegionCount != 0) {
    Con() << "Having passed through " << RegionName << " you now have a choice of regions\n";
  } else {
    Con() << "You have a choice of " << offers << " regions to start in\n";
  }
  Con() << "\n";

  Offer slots[kMaxOffers];
  for (int n = 0; n < offers && n < kMaxOffers; ++n) slots[n] = RollOffer(names, n + 1);

  Randomiser = NumberPrompt(1, offers);
  const Offer& chosen = slots[Randomiser - 1];
  RegionName = chosen.name_a + chosen.name_b;
  RegionLevel = chosen.level;
  RegionType = chosen.type;
  RegionSubtype = chosen.subtype;
  RegionSize = chosen.size;

  RegionArt();

  const SizeBand& band = BandOf(RegionSize);
  RegionVisit += band.phrase + RegionName;

  Factions = (RegionSubtype == "Nomans" || RegionSubtype == "Dead") ? 0 : band.factions;
  FactionGenerator();

  FactionType = 5;
  names.FactionNameGenerator();
  FactA = FactionName;
  FactionType = 5;
  names.FactionNameGenerator();
  FactB = FactionName;

  Region = 1;
  if (player_Level == 0) player_Level = 1;

  SetDangerLabel();
  DrawHeader(HeaderForm::kRegionChosen);

  WriteRegionPlants();
}

}  // namespace vh
