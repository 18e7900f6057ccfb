// The merchant encounter: the merchant rolled from the caller's set-up, the
// trader screen with its buy-sell and talk menus, and the robbery.
#include "inventory/merchant.h"

#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/creature_table.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/choice_input.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/item_files.h"
#include "items/loot.h"
#include "items/state.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/numbers.h"
#include "player/header.h"

namespace vh {

namespace {

// What each personality does to the price factor and the stock bound.
struct Personality {
  float multi_change;
  bool only_from_1_1;  // the change applies only to a factor of at least 1.1
  int stock_bound_change;
};

//  personality            multi   only >= 1.1   stock
constexpr Personality kPersonalities[6] = {
    /* 1 */ {-1.0f, true, 0},
    /* 2 */ {1.5f, false, 0},
    /* 3 */ {-1.0f, true, 0},
    /* 4 */ {2.0f, false, 0},
    /* 5 */ {1.0f, false, 4},
    /* 6 */ {0.0f, false, 0},
};

void ApplyPersonality() {
  const Personality& p = kPersonalities[MerchantPersonality - 1];
  if (!p.only_from_1_1 || MerchantMulti >= 1.1f) MerchantMulti += p.multi_change;
  LootQuant = platform::SaturatingAdd(LootQuant, p.stock_bound_change);
}

// A region level below 1 means no guards (and no roll by zero).
int RollGuards() {
  if (NoGuards == 1 || RegionLevel < 1) return 0;
  int bound = RegionLevel;
  if (RegionSubtype == "Warzone" || RegionSubtype == "Titan") bound += 2;
  return Roll(bound);
}

void BuildMerchantName(const std::string& first_name) {
  if (AlienMutant == 1) {
    MerchantName = first_name + " the One-Eyed" + MerchantSuffix;
  } else if (AlienMutant == 3) {
    MerchantName = first_name + " the Three-Eyed" + MerchantSuffix;
  } else if (MerchantSuffix.rfind(" the ", 0) == 0) {
    MerchantName = first_name + MerchantSuffix;
  } else {
    MerchantName = first_name + " the" + MerchantSuffix;
  }
}

std::string GuardCount() { return std::to_string(MerchantEncounterPop); }

// The lines above the options of the buy-sell and talk menus.
void DrawSubMenuTop() {
  Cls();
  Menu();
  ShowPortrait();
  Con() << MerchantMessage << ReactionMessage;
  if (MerchantEncounterPop >= 1) {
    Con() << HeShe << " is being protected by " << GuardCount() << " guards";
  } else {
    Con() << HeShe << " seems to be alone";
  }
  Con() << "\n";
}

void BuySellMenu() {
  do {
    DrawSubMenuTop();
    Con() << "1) Buy\n2) Sell\n3) Go Back\n";
    ChoiceInput(3);
  } while (Randomiser == 0);
  if (Randomiser == 1) TradeInventory();
  if (Randomiser == 2) SellInventory();
}

// No question has an effect: every answer but the inventory returns to the
// trader screen.
void TalkMenu() {
  do {
    DrawSubMenuTop();
    Con() << "1) What do you know about...\n2) Who Roams this land\n3) Flip A coin with me\n"
             "4) Do you know any rumors\n5) Do you have any advice\n6) Could you spare a coin\n"
             "7) Tell me about yourself\n8) Go back\n";
    ChoiceInput(8);
  } while (Randomiser == 0);
}

void Ignored() {
  Cls();
  Menu();
  Con() << "The man nods and wishes you safe passage as he moves on\n";
  KeyWait();
}

void Departed() {
  Cls();
  Menu();
  Con() << "Before you know it the merchant is gone\n";
  KeyWait();
}

// Each guard, then the merchant; a won fight loots the purse and the stock.
// The opponent record is overwritten; EncounterPop is the caller's again
// afterwards.
void Robbery() {
  Cls();
  Menu();
  const int kept_pop = EncounterPop;
  EncounterPop = MerchantEncounterPop;
  bool fight_merchant = true;
  if (EncounterPop != 0) {
    Con() << "You go to attack the " << MerchantName << " but his guards step in to defend\n";
    KeyWait();
    while (EncounterPop > 0) {
      ForceMonster = kWastelanderKind;
      MonsterGenerator();
      Op_Name = "Merchant Guard";
      Cls();
      Menu();
      Combat();
      if (Flee != 1) --EncounterPop;
    }
    if (Flee == 1) {
      Con() << "You run from the caravan but they do not try to pursue you\n";
      KeyWait();
      fight_merchant = false;
    } else {
      Con() << "With the guards dead you move in on the " << MerchantName << "\n";
      KeyWait();
    }
  }
  if (fight_merchant) {
    Cls();
    Menu();
    Preset = 1;
    NpcPresets();
    Op_Name = MerchantName;
    Op_Boss = 1;
    AlienFight = 1;
    Combat();
    if (Flee != 1) {
      std::vector<std::string> stock;
      ShopClosed = ReadItemFile(kLootFile, stock) && !stock.empty() ? 0 : 1;
      LootInventory();
      Con() << "you gather everything of worth from the trader\n";
      KeyWait();
    }
  }
  TraderDead = 1;
  EncounterPop = kept_pop;
}

void SetUpMerchant(Names& person) {
  MerchantPersonality = RollR(6) + 1;
  ApplyPersonality();
  TraderDead = 0;
  MerchantEncounterPop = RollGuards();
  NoGuards = 0;
  GenerateAlien = 1;
  LootQuant = platform::SaturatingAdd(platform::SaturatingAdd(Roll(LootQuant), LootQuantMin), Prosperity);
  GenerateLoot();
  person.Npc_Name();
  HeShe = NpcGender == 1 ? "she" : "he";
  ShopClosed = 0;
  const float high = MerchantMoney + 500.0f * static_cast<float>(Prosperity);
  MerchantMoney = MoneyRoll(MerchantMoneyMin, high);
}

}  // namespace

void TraderMenu() {
  Names person;
  SetUpMerchant(person);
  bool open = true;
  while (open) {
    Cls();
    Menu();
    ShowPortrait();
    BuildMerchantName(person.NpcName);
    Con() << MerchantMessage;
    const int reaction = MerchantReacts();
    Con() << ReactionMessage;
    if (reaction == kAttacks) {
      KeyWait();
      Robbery();
      break;
    }
    if (reaction == kRefuses) {
      do {
        Con() << ", you can easily catch up to " << MerchantName
              << " if you wish, or you could move on and let it go.\n";
        Con() << "1) Attack\n2) Move on\n";
        ChoiceInput(2);
      } while (Randomiser == 0);
      if (Randomiser == 1) {
        Robbery();
      } else {
        Departed();
      }
      break;
    }
    if (MerchantEncounterPop >= 1) {
      Con() << MerchantName << " is being protected by " << GuardCount() << " guards";
    } else {
      Con() << HeShe << " seems to be alone";
    }
    Con() << "\n\n1) Trade\n2) Talk\n3) Rob Him\n4) Ignore Him\n";
    ChoiceInput(4);
    switch (Randomiser) {
      case 1:
        BuySellMenu();
        break;
      case 2:
        TalkMenu();
        break;
      case 3:
        Robbery();
        open = false;
        break;
      case 4:
        Ignored();
        open = false;
        break;
      default:
        break;  // back from the inventory: the whole screen again
    }
  }
  MerchantMoney = 0.0f;
  // The stock flags belong to this merchant alone.
  ShopClosed = 0;
  PlayerClose = 0;
}

}  // namespace vh
