// The town generator: size class, town type, location counts and one record
// a location, written to the town file.
//
// The town file "Settlements/<town>.txt" holds one location record a line,
// every field followed by ".", no line break after the last record:
//
//   Ada Traders.1.1.                 trader: kind 1..4
//   Old Coal Mine.2.0.746.0.         mine: ore 0..4, amount
//   Cult of Ash.3.40.22.1.0.         cult hall: members, areas, behaviour
//   Healers of Rustwell.4.35.0.      healer: cost
//   Great Deathly Fight Pit.5.812.2.0.   fight pit: bank, kind
//   Rustwell Mercs.6.2.14.Vex Ada.33.0.  mercenary hall: tier, cost, leader, number
//   Sleepwell Lodge.7.120.4.0.       hotel: price, heal
//   Shack.16.12..0.                  shack: content
#include <climits>
#include <string>

#include "core/roll.h"
#include "core/state.h"
#include "items/item_line.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/files.h"
#include "settlements/factions.h"
#include "settlements/state.h"
#include "settlements/town.h"

namespace vh {

namespace {

struct SizeClass {
  int lowest;  // the smallest population of the band
  const char* type;
  const char* desc;
};

//  lowest  TownSizeType          TownDesc
constexpr SizeClass kSizeClasses[] = {
    {450, "Wasteland Capital",
     " is without doubt the capital of the whole region, a booming centre of life and survival in an otherwise "
     "harsh world"},
    {350, "Wasteland City",
     " is a testament to man's will to survive in the world, the city is bustling with trade and activity and is "
     "a driving force of civility in an otherwise barbaric world."},
    {300, "Huge Town",
     " is a huge town thriving with activity, the walls are staunchly protected and the gates are constantly "
     "streaming with visitors and traders "},
    {250, "Large Town",
     " is a booming town, the walls are packed with guards and the gates are teeming with caravans and "
     "travelling traders come to sell their wares"},
    {200, "Town",
     " is a prosperous town, a staple to wasteland survival, there is an established council and many people "
     "trading and living within"},
    {150, "Large Outpost",
     " is a booming outpost, there are several patrols of guards on duty and crowds of busy people within"},
    {100, "Outpost",
     " is a packed outpost, there are numerous guards stationed along the gates and piles of people heading in "
     "and out of the outpost"},
    {50, "Small Outpost", " is a nice sight, the outpost has a few guards on post and a fair few people wandering around inside"},
    {INT_MIN, "Settlement",
     " is a small settlement, there is a lone guard posted along the walls, this is a quiet place"},
};

struct TownKind {
  int type;
  const char* desc;
  // divisors of the population, one a location type
  int traders, mines, cults, healers, mercenaries, hotels, fight_pits, shacks;
};

//  type  TownTypeDesc                               traders mines cults healers mercs hotels pits shacks
constexpr TownKind kTownKinds[] = {
    {1, ". The Majority of the population are miners and spend their time mining and selling ore.",
     55, 45, 110, 160, 80, 110, 135, 10},
    {2, ". The Majority of the population are slavers and spend their time selling and buying slaves.",
     70, 160, 100, 150, 75, 105, 75, 10},
    {11,
     ". The Majority of the population are Cactus Farmers and spend their time harvesting or selling the prickly "
     "plant.",
     75, 999, 110, 180, 85, 115, 85, 8},
};

const char* const kOreWords[] = {"Coal", "Iron", "Silver", "Gold", "Diamond"};

// The shop name tables: [base][form], base 0 first name, 1 initials, 2 town.
using ShopNames = const char* const[3][5];
constexpr ShopNames kGeneralStoreNames = {
    {" Traders", " General", "'s Wares", "'s General Wares", "'s General Store"},
    {" Traders", " General", " Wares", " General Wares", " General Store"},
    {" Traders", " General", "'s Wares", "'s General Wares", "'s General Store"},
};
constexpr ShopNames kWorkshopNames = {
    {" Weapons", " Armory", "'s Tools of Death", "'s Armory", "'s Weapons"},
    {" Weapons", " Armory", " Offensive", " Weaponry", " Best Defence"},
    {" Weaponry", " Armory", "'s Defence", "'s Offensive", " Weapon Store"},
};
constexpr ShopNames kEliteShopNames = {
    {" Elite Weapons", " Elite Armory", "'s Treasures", "'s Elite Armory", "'s Elite Weapons"},
    {" Elite Weapons", " Elite Armory", " Elite Offensive", " Elite Weaponry", " Best Elite"},
    {" Elite Weaponry", " Elite Armory", "'s Elite Defence", "'s Elite Offensive", " Elite Weapon Store"},
};

const char* const kHotelFirst[] = {"Rest", "Sleep", "Relax", "Calm",  "Stink", "Rot",     "Old",     "No",
                                   "Quick", "Good", "Low",   "Bad",   "Fun",   "Slow",    "Snoring", "Sleepers"};
const char* const kHotelSecond[] = {"vacancy", "sleep", "well", "rest", "grip", "tight", "not", "bed", "night"};
const char* const kHotelKind[] = {" Hostel", " Hotel", " Lodge", " Motel", " Guest House"};

const char* const kPitWords[] = {"Deathly", "Horrific",   "Honored",   "Famous",  "Infamous", "Famed",
                                 "Tarnished", "Ruined",   "Evil",      "Deadly",  "Cut-throat", "Monstrous",
                                 "Titan's", "Heroes",     "Heroic",    "Mighty",  "Guarded"};

// The generated words of a record lose ".", line breaks and control
// characters, so no name can split or break a record.
std::string Clean(const std::string& text) { return CleanField(text); }

// A location named after a person whose first name could not be drawn (its
// list is missing) is no location: its record builder gives "" and nothing is
// written for it; the other records are written as ever.
class TownWriter {
 public:
  void Add(const std::string& record) {
    if (record.empty()) return;
    line = record;
    if (!content_.empty()) content_ += "\n";
    content_ += record;
  }
  const std::string& Content() const { return content_; }

 private:
  std::string content_;
};

std::string TraderRecord(Names& names) {
  names.Npc_Name();
  names.Random_Char();
  const std::string first = Clean(names.NpcName);
  const std::string initials = Clean(names.RandChar);
  const std::string town = Clean(T_Name);
  int kind = RollR(4);
  if (kind == 3) kind = RollR(4);
  ++kind;
  std::string name;
  if (kind == 3) {
    const int form = RollR(12);
    static const char* const kEnds[] = {" Miner Wares", "'s Miner Wares", " Miner Wares", "'s Miner Wares",
                                        " Miner Hub",   "'s Miner Hub",   " Miner Hub",   "'s Miner Hub",
                                        "'s Miner Wares", " Miner Wares", "'s Miner Hub", " Miner Hub"};
    static const int kBase[] = {0, 0, 2, 2, 0, 0, 2, 2, 1, 1, 1, 1};
    const std::string bases[] = {first, initials, town};
    if (bases[kBase[form]].empty()) return "";
    name = bases[kBase[form]] + kEnds[form];
  } else {
    const int form = RollR(15);
    const ShopNames& table = kind == 1 ? kGeneralStoreNames : kind == 2 ? kWorkshopNames : kEliteShopNames;
    const std::string bases[] = {first, initials, town};
    if (bases[form / 5].empty()) return "";
    name = bases[form / 5] + table[form / 5][form % 5];
  }
  return name + ".1." + std::to_string(kind) + ".";
}

std::string MineRecord(Names& names) {
  names.Npc_Name();
  names.Random_Char();
  const std::string first = Clean(names.NpcName);
  const std::string initials = Clean(names.RandChar);
  const std::string town = Clean(T_Name);
  const int ore = RollR(5);
  const int amount = RollR(1500) + 100;
  static const char* const kPrefixes[] = {"Old ", "Dirty ", "Dusty ", "Smelly ", "Famous ", "Infamous ", "Creepy ", "New "};
  const int prefix_roll = RollR(15);
  const std::string prefix = prefix_roll < 8 ? kPrefixes[prefix_roll] : "";
  const int form = RollR(14);
  if ((form == 0 || form == 1 || form == 3 || form == 4) && first.empty()) return "";
  std::string name;
  switch (form) {
    case 0: name = first + "'s Mine"; break;
    case 1: name = first + " Mine"; break;
    case 2: name = prefix + kOreWords[ore] + " Mine"; break;
    case 3: name = first + "'s Cavern"; break;
    case 4: name = first + " Cavern"; break;
    case 5: name = initials + "'s Cavern"; break;
    case 6: name = initials + " Cavern"; break;
    case 7: name = initials + " Mine"; break;
    case 8: name = initials + "'s Mine"; break;
    case 9: name = town + " Mine"; break;
    case 10: name = town + " Official Mine"; break;
    case 11: name = town + " Caverns"; break;
    case 12: name = town + " Caves"; break;
    default: name = town + " Depths"; break;
  }
  return name + ".2." + std::to_string(ore) + "." + std::to_string(amount) + ".0.";
}

std::string CultHallRecord() {
  const int members = RollR(90) + 11;
  CultNames();
  const int size = RollR(30) + 11;
  const int behaviour = RollR(5);
  return Clean(Rand4) + ".3." + std::to_string(members) + "." + std::to_string(size) + "." +
         std::to_string(behaviour) + ".0.";
}

std::string HealerRecord(Names& names) {
  names.Npc_Name();
  names.Random_Char();
  const int cost = RollR(2) == 0 ? 0 : RollR(96) + 5;
  const int roll = RollR(15);
  const std::string bases[] = {Clean(names.NpcName), Clean(T_Name), Clean(names.RandChar)};
  const std::string& base = bases[roll % 3];
  if (base.empty()) return "";
  std::string name;
  switch (roll / 3) {
    case 0: name = base + " Healers"; break;
    case 1: name = "Healers of " + base; break;
    case 2: name = base + " Healing"; break;
    case 3: name = base + " Medical"; break;
    default: name = base + " Healthcare"; break;
  }
  return name + ".4." + std::to_string(cost) + ".0.";
}

std::string MercenaryRecord(Names& names) {
  names.Npc_Name();
  names.Random_Char();
  names.Raider_Name();
  names.Merc_Group_Name();
  const std::string first = Clean(names.NpcName);
  const std::string nick = Clean(names.RaidName);
  const std::string band = Clean(names.MercName);
  const std::string town = Clean(T_Name);
  const std::string region = Clean(RegionName);
  const int tier = RollR(5);
  const int cost = RollR(25);
  std::string leader;
  switch (RollR(3)) {
    case 0: leader = nick + " " + first; break;
    case 1: leader = first + " " + nick; break;
    default: leader = first; break;
  }
  const int roll = RollR(24);
  std::string name;
  switch (roll % 8) {
    case 0: name = band; break;
    case 1: name = town + " " + band; break;
    case 2: name = leader + " " + band; break;
    case 3: name = leader + "'s " + town + " " + band; break;
    case 4: name = leader + "'s " + band; break;
    case 5: name = region + " " + band; break;
    case 6: name = leader + "'s " + region + " " + band; break;
    default: name = region + "'s " + band; break;
  }
  name += roll < 8 ? " Mercenaries" : roll < 16 ? " Mercs" : " Mercenary Company";
  const int number = RollR(50) + 20;
  // Every form of the leader's name holds the first name.
  if (first.empty()) return "";
  return name + ".6." + std::to_string(tier) + "." + std::to_string(cost) + "." + leader + "." +
         std::to_string(number) + ".0.";
}

std::string HotelRecord() {
  std::string name = kHotelFirst[RollR(16)];
  name += kHotelSecond[RollR(9)];
  name += kHotelKind[RollR(5)];
  const int price = RollR(200);
  const int heal = RollR(20);
  return name + ".7." + std::to_string(price) + "." + std::to_string(heal) + ".0.";
}

std::string FightPitRecord() {
  const std::string word = kPitWords[RollR(17)];
  std::string prefix;
  switch (RollR(15)) {
    case 0: prefix = "Old "; break;
    case 1: prefix = "New "; break;
    case 2: prefix = "Great "; break;
    case 3: prefix = "Official "; break;
    case 4: prefix = Clean(T_Name) + " "; break;
    case 5: prefix = "Almighty "; break;
    default: break;
  }
  // The bank is a roll of ten times the population, kept in 64 bits until it
  // is known to fit.
  const long long bound = static_cast<long long>(TownPop) * 10;
  const int bank = RollR(bound > 2147483647LL ? 2147483647 : static_cast<int>(bound));
  const int kind = RollR(3);
  return prefix + word + " Fight Pit" + ".5." + std::to_string(bank) + "." + std::to_string(kind) + ".0.";
}

std::string ShackRecord() { return "Shack.16." + std::to_string(RollR(20)) + "." + ".0."; }

}  // namespace

std::string TownFilePath() { return "Settlements/" + platform::SafeFileName(T_Name) + ".txt"; }

void TownLoad() {
  for (const SizeClass& band : kSizeClasses) {
    if (TownPop >= band.lowest) {
      TownSizeType = band.type;
      TownDesc = band.desc;
      break;
    }
  }
  ++TownCount;

  int type = RollR(2) + 1;
  if (ForceTown != 0) type = ForceTown;
  ForceTown = 0;
  // A requested type without a column of its own is built as a mine town.
  const TownKind* kind = &kTownKinds[0];
  for (const TownKind& one : kTownKinds) {
    if (one.type == type) kind = &one;
  }
  TownTypeDesc = kind->desc;
  const int pop = TownPop > 0 ? TownPop : 0;
  TownTraders = pop / kind->traders + 1;
  TownMines = pop / kind->mines;
  TownCults = pop / kind->cults;
  TownHealers = pop / kind->healers;
  TownMercenaries = pop / kind->mercenaries;
  TownHotels = pop / kind->hotels;
  TownFightPits = pop / kind->fight_pits;
  TownShacks = pop / kind->shacks;

  Names names;
  TownWriter town;
  for (i = 0; i < TownTraders; ++i) town.Add(TraderRecord(names));
  for (i = 0; i < TownMines; ++i) town.Add(MineRecord(names));
  for (i = 0; i < TownCults; ++i) town.Add(CultHallRecord());
  for (i = 0; i < TownHealers; ++i) town.Add(HealerRecord(names));
  for (i = 0; i < TownMercenaries; ++i) town.Add(MercenaryRecord(names));
  for (i = 0; i < TownHotels; ++i) town.Add(HotelRecord());
  for (i = 0; i < TownFightPits; ++i) town.Add(FightPitRecord());
  for (i = 0; i < TownShacks; ++i) town.Add(ShackRecord());

  // Written whole through a temporary file, so a file of the same name left
  // from an earlier visit is replaced and never appended to. A failure is
  // reported by the visit when it lists the town.
  platform::MakeFolder("Settlements");
  platform::ReplaceFile(TownFilePath(), town.Content());
}

}  // namespace vh
