// The settlement visit: a new settlement at every call, its locations listed
// from the town file until the player leaves or the settlement disbands.
#include <filesystem>
#include <string>
#include <vector>

#include "combat/moves.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "player/sound_control.h"
#include "settlements/state.h"
#include "settlements/town.h"
#include "settlements/town_screens.h"

namespace vh {

namespace {

// Only a plain file is a town file; a folder of that name is neither read
// nor removed.
bool IsTownFile(const std::string& path) {
  // The error-code overload answers false for a missing or unreadable path instead of throwing,
  // which matters because the guard's destructor calls this, possibly during an unwind.
  std::error_code ec;
  return std::filesystem::is_regular_file(platform::NativePath(path), ec);
}

// Removes the town file however the visit is left: the list's "0) Exit", a
// disbanding, a death inside (GameOver unwinds through here) or the end of
// standard input. The path is the one fixed at the visit's entry.
class TownFileGuard {
 public:
  explicit TownFileGuard(std::string path) : path_(std::move(path)) {}
  ~TownFileGuard() {
    if (IsTownFile(path_)) platform::RemoveFile(path_);
  }
  // A copy would remove the file on its own destruction, while the visit still lists from it.
  TownFileGuard(const TownFileGuard&) = delete;
  TownFileGuard& operator=(const TownFileGuard&) = delete;

 private:
  std::string path_;
};

// Splits on every dot and adds what follows the last one, so the result is never empty: "Inn.7."
// gives "Inn", "7" and an empty field.
std::vector<std::string> SplitFields(const std::string& record) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : record) {
    if (c == '.') {
      fields.push_back(field);
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  fields.push_back(field);
  return fields;
}

// The town set-up that only the older town menu reads.
void OldTownSetUp() {
  TownRep = 0;
  const std::string& town = T_Name;
  switch (RollR(5)) {
    case 0: GuardName = town + " Guard"; GuardFact = town + " Guards"; break;
    case 1: GuardName = town + " Guardian"; GuardFact = "Guardians of " + town; break;
    case 2: GuardName = town + " Protector"; GuardFact = "Protectors of " + town; break;
    case 3: GuardName = town + " Town Guard"; GuardFact = town + " Guards"; break;
    default: GuardName = town + " Watchman"; GuardFact = town + " Watchmen"; break;
  }
  // Whole-number division: a TownPop of 499 gives 49 guards, 25 gives 2.
  GuardPop = TownPop / 10;
  MoneyLender = RollR(3) == 1 ? 1 : 0;
  CombatTrainer = 0;
  if (RollR(3) == 1) {
    CombatTrainer = 1;
    repsmax = 20;
  }
  SpecialAttack = 0;
  // The move is read back from shared variables, so the copies below must be taken before another
  // one is generated.
  SpecialMoveGen();
  tMoveName = MoveName;
  tMove1 = Move1;
  tMove2 = Move2;
  tMove3 = Move3;
  GeneralTrader = 1;
  StockLP = 100;
}

}  // namespace

void Screen() {
  Cls();
  Menu();
}

int MenuChoice(int high) {
  Randomiser = NumberPrompt(0, high);
  return Randomiser;
}

// `k` counts from 1, as in the list. The file is read afresh, and a failed read or a `k` outside
// the records returns false before any location variable is set, so TownPlay then runs no
// location.
bool ChooseLocation(const std::string& town_file, int k, std::string& trader_kind) {
  std::vector<std::string> records;
  if (!platform::ReadRecordLines(town_file, records) || k < 1 || k > static_cast<int>(records.size())) {
    return false;
  }
  line = records[k - 1];
  std::vector<std::string> fields = SplitFields(line);
  // Padding to eight fields lets the cases below use fixed indexes even on a short record; the
  // missing fields read as empty.
  fields.resize(fields.size() < 8 ? 8 : fields.size());
  auto number = [&fields](int at) { return platform::LeadingInt(fields[at]); };
  BuildingName = fields[0];
  // A second field without a leading number makes the location a trader, whose shop then depends
  // on the third field.
  Num = platform::HasLeadingInt(fields[1]) ? number(1) : 1;
  trader_kind.clear();
  switch (Num) {
    case 1:
      trader_kind = fields[2];
      break;
    case 2: {
      OreType = number(2);
      MineQuant = number(3);
      struct OreOfMine { const char* name; const int* value; };
      const OreOfMine ores[] = {{"Coal", &CoalValue}, {"Iron", &IronValue}, {"Silver", &SilverValue},
                                {"Gold", &GoldValue}, {"Diamond", &DiamondValue}};
      // Any other ore number leaves OreName and OreValue as they were; 2 picks Silver and the
      // current SilverValue.
      if (OreType >= 0 && OreType <= 4) {
        OreName = ores[OreType].name;
        OreValue = *ores[OreType].value;
      }
      break;
    }
    case 3:
      DungeonPop = number(2);
      DungeonSize = number(3);
      CultType = number(4);
      break;
    case 4:
      HealCost = number(2);
      break;
    case 5:
      FPbet = number(2);
      break;
    case 6:
      MercStat = number(2);
      MercCost = number(3);
      MercLeaderName = fields[4];
      MercPop = number(5);
      break;
    case 7:
      NightCost = number(2);
      break;
    case 16:
      ShackType = number(2);
      break;
    default:
      break;
  }
  return true;
}

// Dispatches on the Num that ChooseLocation set, so it must follow a successful call. Trader kinds
// are compared as text, and an unlisted kind or Num opens nothing.
void RunLocation(const std::string& trader_kind) {
  switch (Num) {
    case 1:
      if (trader_kind == "1") GeneralStore();
      else if (trader_kind == "2") WeaponWorkshop();
      else if (trader_kind == "3") MiningShop();
      else if (trader_kind == "4") EliteWeaponShop();
      break;
    case 2: MineLocation(); break;
    case 3: CultHall(); break;
    case 4: Healer(); break;
    case 5: FightPit(); break;
    case 6: MercenaryHall(); break;
    case 7: Hotel(); break;
    case 16: Shack(); break;
    default: break;
  }
}

void TownPlay() {
  if (RegionLevel > 3) {
    // A request is for the settlement it was made for, even one that turns
    // the traveller away.
    ForceTown = 0;
    return;
  }
  Soundtrack = 1;
  SetSoundtrack();
  Cls();
  Menu();
  TownPop = RollR(475) + 25;
  Names names;
  names.Town_Name();
  const std::string town_file = TownFilePath();
  // Built before TownLoad, so the file is removed even if loading is left by an exception.
  TownFileGuard guard(town_file);
  TownLoad();

  Con() << "you find a " << TownSizeType << ", a man calls out and the gate rises\n";
  Separator();
  Con() << "Inside you discover the " << TownSizeType << "'s name is " << T_Name << ". The " << TownSizeType << " "
        << TownDesc << " " << TownTypeDesc << "\n";
  KeyWait();
  Settled = 1;
  EncounterPop = 0;

  // Ore prices are rolled once, before the loop, and ChooseLocation reads them for each mine. Coal
  // runs from 1 to 25, diamond from 1 to 100.
  CoalValue = RollR(25) + 1;
  IronValue = RollR(28) + 1;
  SilverValue = RollR(35) + 1;
  GoldValue = RollR(50) + 1;
  DiamondValue = RollR(100) + 1;
  OldTownSetUp();

  // Settled is shared, so code called in the loop can end the visit by clearing it. It is tested
  // only here, so a location that clears it and returns is still followed by TownEncounters.
  while (Settled == 1) {
    Cls();
    Menu();
    Con() << T_Name << TownDesc << " there are " << TownPop << " people living here.\n\n";
    std::vector<std::string> records;
    if (!IsTownFile(town_file) || !platform::ReadRecordLines(town_file, records)) {
      // Nothing to list: only "0) Exit" can be chosen.
      Con() << "ERROR LOADING TOWN\n";
      records.clear();
    }
    LocationNumber = 0;
    for (const std::string& record : records) {
      ++LocationNumber;
      // The name is the text before the first dot; without a dot, find gives npos and the whole
      // record is shown.
      Con() << LocationNumber << ") " << record.substr(0, record.find('.')) << "\n";
    }
    y = LocationNumber;
    Con() << "\n0) Exit\n\n[" << y << " Locations in this town]\n\n";
    Randomiser = NumberPrompt(0, y);
    if (Randomiser == 0) {
      Settled = 0;
      break;
    }
    std::string trader_kind;
    if (ChooseLocation(town_file, Randomiser, trader_kind)) RunLocation(trader_kind);
    CultDungeon = 0;
    TownEncounters();
  }
}

}  // namespace vh
