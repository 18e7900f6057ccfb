// The cockroach racing dome: a makeshift arena where the player bets on roach
// races, trades with the dome's own trader straight through the buy screen,
// or robs him through his guards.
#include "world/roach_dome.h"

#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/item_files.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "player/header.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingAdd;

struct Roach {
  const char* option;
  int odds;       // the roach's roll: it wins a run on 0
  double payout;  // the bet times this is paid on a win (the bet is already gone)
  const char* win_line;
  const char* lose_line;
};

//  chart option                 roll  payout  win line, then the payout                    lose line
const Roach kRoaches[5] = {
    {"1) Giant Cockroach (2-1)", 2, 1.5, "Congratulations, the Giant Roach wins netting you $",
     "The Giant Roach wins, better luck next time"},
    {"2) Rad-Roach (5-1)", 5, 2.0, "Congratulations, the Rad-Roach wins netting you $",
     "The Rad-Roach wins, better luck next time"},
    {"3) Spotted Roach (7-1)", 7, 4.5, "Congratulations, the Spotted Roach wins netting you $",
     "The Spotted Roach wins, better luck next time"},
    {"4) Mad Roach (10-1)", 10, 10.0, "Congratulations, the Mad Roach wins netting you $",
     "The Mad Roach wins, better luck next time"},
    {"5) Fat Roach (20-1)", 20, 25.0,
     "Congratulations, to the amazement of all, the Fat Roach wins netting you $",
     "The Fat Roach somehow wins, better luck next time"},
};

bool IsWarzoneOrTitan() { return IsSubtype("Warzone") || IsSubtype("Titan"); }

// Pays a winning bet. A fractional payout prints in the console's number
// format of the moment; the others as whole numbers, formed wide enough that
// a large bet cannot wrap.
void PayOut(const Roach& roach, int bet) {
  Con() << roach.win_line;
  const double payout = static_cast<double>(bet) * roach.payout;
  if (roach.payout == static_cast<double>(static_cast<long long>(roach.payout))) {
    Con() << static_cast<long long>(bet) * static_cast<long long>(roach.payout) << "\n";
  } else {
    Con() << payout << "\n";
  }
  player_Money += static_cast<float>(payout);
}

// ---- the dome store ----

// The trader himself, as a boss; a won fight loots what is left of his stock
// and his purse.
void FightTheTrader() {
  MakePreset(1);
  Op_Name = MerchantName;
  Op_Boss = 1;
  Combat();
  if (Flee != 0) return;
  // The buy screen may have closed a stock that still holds a line; what is
  // left in the pile is what the robber finds.
  std::vector<std::string> stock;
  ShopClosed = ReadItemFile(kLootFile, stock) && !stock.empty() ? 0 : 1;
  LootInventory();
  Con() << "you gather everything of worth from the trader's shop and then head out of the shops escape, leaving the "
           "dome\n";
  KeyWait();
}

void RobTheTrader(int guards) {
  Frame();
  if (guards > 0) {
    Con() << "You go to rob the " << MerchantName << " but his guards step in to stop you\n";
    KeyWait();
    const bool guards_dead = FightEachAfresh(guards, [] {
      MakeCreature(33);
      Op_Name = "Merchant Guard";
      Cls();
      Menu();
    });
    if (!guards_dead) {
      Con() << "You run from the shop and out of the dome but they do not try to pursue you\n";
      KeyWait();
      return;
    }
    Con() << "With the guards dead you move in on the " << MerchantName << "\n";
    KeyWait();
    Cls();
    Menu();
  }
  FightTheTrader();
}

// The store's prompt until the player robs the trader (the visit ends, true)
// or walks back into the dome (false).
bool DomeStore(int guards) {
  for (;;) {
    const int choice = ChoicePrompt(
        [] {
          Frame();
          Con() << "you approach the Roach Dome's merchant store, there are a few people browsing wares and a few "
                   "guards stood watch\n";
        },
        {{"1) Trade"}, {"2) Rob Him"}, {"3) Ignore Him"}});
    if (choice == 1) {
      TradeInventory();
      continue;
    }
    if (choice == 2) {
      RobTheTrader(guards);
      return true;
    }
    Frame();
    Con() << "you leave and head back into the dome\n";
    KeyWait();
    return false;
  }
}

// ---- the visit ----

// The trader is set up once for the whole visit: guards, prices, stock, name
// and purse. Returns the guard count.
int SetUpTheDome() {
  const int guards = SaturatingAdd(RegionLevel, IsWarzoneOrTitan() ? 4 : 2);
  EncounterPop = guards;
  MerchantMulti = static_cast<float>(platform::Rand()) / (IsWarzoneOrTitan() ? 10922.0f : 11702.5f);
  LootType = kAnyKind;
  LootQuant = SaturatingAdd(Roll(10) + 7, Prosperity);
  GenerateLoot();
  Grave().Npc_Name();
  ShopClosed = 0;
  MerchantName = Grave().NpcName + " the Official Roach Dome Trader";
  LootMoney(100.0f, 1000.0f, true);
  return guards;
}

void VisitTheDome() {
  const int guards = SetUpTheDome();
  bool in_dome = true;
  while (in_dome) {
    Frame();
    const int choice = ChoicePrompt({"The inside is a dome littered with people, there are a few traders and "
                                     "mercenaries and a large ring at the centre of the dome where the roaches race",
                                     ""},
                                    {{"1) Bet on the next race"}, {"2) Trade with the trader"}, {"3) Exit"}});
    if (choice == 1) {
      BettingBooth();
    } else if (choice == 2) {
      if (DomeStore(guards)) in_dome = false;
    } else {
      in_dome = false;
    }
  }
}

}  // namespace

int RoachRace() {
  for (;;) {
    int rolls[5];
    for (int k = 0; k < 5; ++k) rolls[k] = Roll(kRoaches[k].odds);
    for (int k = 0; k < 5; ++k) {
      if (rolls[k] == 0) return k + 1;
    }
  }
}

void BettingBooth() {
  Frame();
  if (!(player_Money >= 1.0f)) {
    Con() << "You head up to the betting booth, however seeing that you have no money the boothman shouts at you to "
             "move aside\n";
    KeyWait();
    return;
  }
  std::vector<ChoiceOption> chart;
  for (const Roach& roach : kRoaches) chart.push_back({roach.option});
  chart.push_back({"6) Go Back"});
  const int racer = ChoicePrompt({"You head up to the betting booth and notice a chart"}, chart);
  if (racer < 1 || racer > 5) return;
  Frame();
  // Money beyond the int range is bet up to the largest whole number.
  const int most = platform::ClampToInt(player_Money);
  const int bet = ChoicePrompt([] { Con() << "How much would you like to bet? - "; }, {}, most);
  player_Money -= static_cast<float>(bet);
  const int winner = RoachRace();
  const Roach& roach = kRoaches[winner - 1];
  if (winner == racer) {
    PayOut(roach, bet);
  } else {
    Con() << roach.lose_line << "\n";
  }
  KeyWait();
}

void RoachDome() {
  if (IsSubtype("Dead") || IsSubtype("Nomans") || !ChanceRoll(50, 1)) return;
  Frame();
  if (ChoicePrompt({"You hear shouting and cheering and approach a large makeshift structure full of people, there a "
                    "few men guarding the place, a sign above them informs you this is the " +
                    RegionName + " Cockroach racing ring"},
                   {{"1) Enter"}, {"2) Move on"}}) == 1) {
    VisitTheDome();
  }
  MerchantMoney = 0.0f;
  EndArea();
}

}  // namespace vh
